// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of a task's measurements: the slope of the line through the origin with its
// uncertainty from the scatter, or from the readings' precision for one row; rows at the same
// angle refused; and the result as the student reads it.
#include "experiment/slider.h"
#include "worksheet/measurement_fit.h"

#include <QTest>
#include <cmath>

class MeasurementFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheLineThroughTheOrigin();
    void oneRowCarriesTheReadingsPrecision();
    void refusesRowsAtTheSameAngle_data();
    void refusesRowsAtTheSameAngle();
    void writesTheResult_data();
    void writesTheResult();
};

namespace {

// A row at an angle of incidence with its typed sines; n21 as drawn is 1,74.
Measurement row(double degrees, const char* sinAlpha, const char* sinBeta) {
    WorksheetTexts worksheet;
    worksheet.sinAlpha = QString::fromLatin1(sinAlpha);
    worksheet.sinBeta = QString::fromLatin1(sinBeta);
    return {{leftForValue(kAngleSlider, degrees), 1.0, 1.735}, worksheet};
}

bool near(Extended found, double expected) {
    return std::abs(ext::toDouble(found) - expected) < 1e-12;
}

} // namespace

// sin α = 0,3, 0,62, 0,74 against sin β = 0,2, 0,4, 0,5: Σxy / Σx² = 0,678 / 0,45, and the
// residuals' squares 0,00048 over 2 · 0,45.
void MeasurementFitTest::fitsTheLineThroughTheOrigin() {
    const std::optional<LineFit> fit = fitMeasurements(
        {row(20, "0,3", "0,2"), row(40, "0,62", "0,4"), row(60, "0,74", "0,5")}, 10);
    QVERIFY(fit);
    QVERIFY(fit->fromScatter);
    QVERIFY2(near(fit->slope, 1.5066666666666666), qPrintable(FormatDecimal(fit->slope, 2)));
    QVERIFY(near(fit->uncertainty, 0.023094010767585032));
    // Rows on the line leave no scatter.
    const std::optional<LineFit> exact =
        fitMeasurements({row(20, "0,3", "0,2"), row(40, "0,6", "0,4")}, 10);
    QVERIFY(exact && near(exact->slope, 1.5) && near(exact->uncertainty, 0));
}

// At 40° with n21 1,74 the diagram's β is 21,68°: with α's 0,5° and β's 2,5° each taken over √3,
// the relative uncertainty is √((cot 40° · 0,00504)² + (cot 21,68° · 0,0252)²).
void MeasurementFitTest::oneRowCarriesTheReadingsPrecision() {
    const std::optional<LineFit> fit = fitMeasurements({row(40, "0,643", "0,375")}, 10);
    QVERIFY(fit);
    QVERIFY(!fit->fromScatter);
    QVERIFY(near(fit->slope, 0.643 / 0.375));
    QVERIFY2(std::abs(ext::toDouble(fit->uncertainty) - 0.10914350052082697) < 1e-9,
             qPrintable(QString::number(ext::toDouble(fit->uncertainty), 'g', 17)));
}

void MeasurementFitTest::refusesRowsAtTheSameAngle_data() {
    QTest::addColumn<QList<Measurement>>("rows");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("no rows") << QList<Measurement>{} << false;
    QTest::newRow("the same angle twice")
        << QList<Measurement>{row(40, "0,643", "0,375"), row(60, "0,866", "0,5"),
                              row(40, "0,643", "0,37")}
        << false;
    QTest::newRow("9,8 degrees apart")
        << QList<Measurement>{row(40, "0,643", "0,375"), row(49.8, "0,764", "0,44")} << false;
    QTest::newRow("10 degrees apart")
        << QList<Measurement>{row(40, "0,643", "0,375"), row(50, "0,766", "0,438")} << true;
    QTest::newRow("a sine not read")
        << QList<Measurement>{row(40, "0,643", "0,375"), row(50, "0,766", "")} << false;
}

void MeasurementFitTest::refusesRowsAtTheSameAngle() {
    QFETCH(QList<Measurement>, rows);
    QFETCH(bool, fitted);
    QCOMPARE(fitMeasurements(rows, 10).has_value(), fitted);
}

void MeasurementFitTest::writesTheResult_data() {
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("uncertainty");
    QTest::addColumn<QChar>("sign");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded up") << 1.7146666 << 0.0231 << QChar(u',') << "1,71 ± 0,03";
    QTest::newRow("in English") << 1.7146666 << 0.108 << QChar(u'.') << "1.71 ± 0.11";
    QTest::newRow("exactly hundredths") << 1.5 << 0.02 << QChar(u',') << "1,50 ± 0,02";
    QTest::newRow("at least 0,01") << 1.5 << 0.0 << QChar(u',') << "1,50 ± 0,01";
}

void MeasurementFitTest::writesTheResult() {
    QFETCH(double, slope);
    QFETCH(double, uncertainty);
    QFETCH(QChar, sign);
    QFETCH(QString, text);
    QCOMPARE(fitText({slope, uncertainty, true}, sign), text);
}

QTEST_GUILESS_MAIN(MeasurementFitTest)
#include "tst_measurement_fit.moc"
