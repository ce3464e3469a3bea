// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal texts of the window and the checked extended arithmetic behind them.
#include "experiment/decimal_text.h"
#include "experiment/extended.h"
#include "experiment/program_errors.h"

#include <QTest>

using namespace ext::literals;

Q_DECLARE_METATYPE(Extended)

class DecimalTextTest : public QObject {
    Q_OBJECT

private slots:
    void formatsValues_data();
    void formatsValues();
    void parsesAcceptedTexts_data();
    void parsesAcceptedTexts();
    void rejectsTextsWithTheWholeTextQuoted_data();
    void rejectsTextsWithTheWholeTextQuoted();
    void parsesIndexTextsToTheNearestDouble();
    void recordsValuesAsTheyReadBack_data();
    void recordsValuesAsTheyReadBack();
    void checkedArithmeticRaisesTheProgramErrors();
};

void DecimalTextTest::formatsValues_data() {
    QTest::addColumn<Extended>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero, 1") << 0.0_ext << 1 << "0,0";
    QTest::addRow("zero, 2") << 0.0_ext << 2 << "0,00";
    QTest::addRow("45.2") << 45.2_ext << 1 << "45,2";
    QTest::addRow("90") << 90.0_ext << 1 << "90,0";
    QTest::addRow("9/8 exactly") << 1.125_ext << 2 << "1,13";
    QTest::addRow("2/3") << Extended(2) / 3 << 2 << "0,67";
    QTest::addRow("12.345 keeps 3 digits") << 12.345_ext << 2 << "12,30";
    QTest::addRow("123.456 keeps 3 digits") << 123.456_ext << 2 << "123,00";
    QTest::addRow("2000 in exponent form") << 2000.0_ext << 2 << "2E03";
    QTest::addRow("12345 in exponent form") << 12345.0_ext << 2 << "1,23E04";
    QTest::addRow("-0.004 has no minus") << -0.004_ext << 2 << "0,00";
    QTest::addRow("-0.005 rounds away") << -0.005_ext << 2 << "-0,01";
    QTest::addRow("0.05 to one decimal") << 0.05_ext << 1 << "0,1";
    QTest::addRow("999.5 carries into exponent form") << 999.5_ext << 2 << "1E03";
    QTest::addRow("0.0004 counts as zero") << 0.0004_ext << 2 << "0,00";
    QTest::addRow("negative exponent form keeps its sign") << -12345.0_ext << 2 << "-1,23E04";
    QTest::addRow("one decimal exponent") << 5e7_ext << 1 << "5E7";
    QTest::addRow("largest extended")
        << ext::fromBits({0x7FFE, 0xFFFFFFFFFFFFFFFF}) << 2 << "1,19E4932";
    QTest::addRow("smallest extended")
        << ext::fromBits({0x0000, 0x0000000000000001}) << 2 << "0,00";
}

// With a decimal point for its sign the text is the same but for the sign.
void DecimalTextTest::formatsValues() {
    QFETCH(Extended, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(FormatDecimal(value, decimals), text);
    QCOMPARE(FormatDecimal(value, decimals, u'.'), QString(text).replace(u',', u'.'));
}

void DecimalTextTest::parsesAcceptedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Extended>("value");
    QTest::newRow("spaces around") << "  1,5  " << 1.5_ext;
    QTest::newRow("leading comma") << ",5" << 0.5_ext;
    QTest::newRow("trailing comma") << "5," << 5.0_ext;
    QTest::newRow("lone comma") << "," << 0.0_ext;
    QTest::newRow("exponent") << "1E2" << 100.0_ext;
    QTest::newRow("exponent without digits") << "1e" << 1.0_ext;
    QTest::newRow("negative") << "-0,5" << -0.5_ext;
    QTest::newRow("plus") << "+2,25" << 2.25_ext;
    QTest::newRow("negative exponent") << "15e-1" << 1.5_ext;
    QTest::newRow("exponent read up to 500") << "1E0000000000000000003" << 1000.0_ext;
    QTest::newRow("exponent digits past 500 skipped") << "1E5000" << 1e500_ext;
    QTest::newRow("huge zero") << "0E999999" << 0.0_ext;
    QTest::newRow("beyond double, within extended") << "1E400" << 1e400_ext;
    QTest::newRow("power of ten past the exact ones") << "1E43" << 1e43_ext;
}

void DecimalTextTest::parsesAcceptedTexts() {
    QFETCH(QString, text);
    QFETCH(Extended, value);
    QCOMPARE(ParseDecimal(text), value);
    QCOMPARE(ParseDecimal(QString(text).replace(u',', u'.'), u'.'), value);
}

void DecimalTextTest::rejectsTextsWithTheWholeTextQuoted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimalSign");
    const QChar comma = u',';
    const QChar point = u'.';
    QTest::newRow("empty") << "" << comma;
    QTest::newRow("point") << "1.5" << comma;
    QTest::newRow("space inside") << "1 000" << comma;
    QTest::newRow("two commas") << "1,2,3" << comma;
    QTest::newRow("lone plus") << "+" << comma;
    QTest::newRow("letters") << "abc" << comma;
    QTest::newRow("tab") << "1\t" << comma;
    QTest::newRow("exponent alone") << "E5" << comma;
    QTest::newRow("Cyrillic") << "один" << comma;
    QTest::newRow("beyond extended") << "1E4999" << comma;
    QTest::newRow("comma where the point is the sign") << "1,5" << point;
    QTest::newRow("lone comma where the point is the sign") << "," << point;
    QTest::newRow("two points") << "1.2.3" << point;
    QTest::newRow("empty, with the point") << "" << point;
}

void DecimalTextTest::rejectsTextsWithTheWholeTextQuoted() {
    QFETCH(QString, text);
    QFETCH(QChar, decimalSign);
    try {
        ParseDecimal(text, decimalSign);
        QFAIL("accepted");
    } catch (const ConversionError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

void DecimalTextTest::parsesIndexTextsToTheNearestDouble() {
    // Index texts read back as the double nearest to their decimal value.
    QCOMPARE(checked::toDouble(ParseDecimal(QStringLiteral("1,45"))), 1.45);
    QCOMPARE(checked::toDouble(ParseDecimal(QStringLiteral("2,31"))), 2.31);
    QCOMPARE(checked::toDouble(ParseDecimal(QStringLiteral("0,67"))), 0.67);
}

void DecimalTextTest::recordsValuesAsTheyReadBack_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("decimalSign");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("an index as the slider writes it") << 1.5   << QChar(u',') << "1,50";
    QTest::newRow("the start")                        << 1.0   << QChar(u',') << "1,00";
    QTest::newRow("with the point")                   << 2.31  << QChar(u'.') << "2.31";
    QTest::newRow("three decimals typed")             << 1.255 << QChar(u',') << "1,255";
    QTest::newRow("a position between two texts")     << 1.005 << QChar(u'.') << "1.005";
    QTest::newRow("large, in the exponent form")      << 2000.0 << QChar(u',') << "2E03";
    QTest::newRow("negative")                         << -0.5  << QChar(u',') << "-0,50";
    // clang-format on
}

// A record gives the very double the experiment computed with, in the window's own form where
// that form holds it.
void DecimalTextTest::recordsValuesAsTheyReadBack() {
    QFETCH(double, value);
    QFETCH(QChar, decimalSign);
    QFETCH(QString, text);
    QCOMPARE(RecordedDecimal(value, 2, decimalSign), text);
    QCOMPARE(checked::toDouble(ParseDecimal(text, decimalSign)), value);
}

void DecimalTextTest::checkedArithmeticRaisesTheProgramErrors() {
    QVERIFY_THROWS_EXCEPTION(ZeroDivideError, checked::divide(1, 0));
    QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checked::divide(0, 0));
    QVERIFY_THROWS_EXCEPTION(OverflowError, checked::toDouble(1e400_ext));
    QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checked::arcsin(1.0000001_ext));
    QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checked::roundToInt(3e9_ext));
    QCOMPARE(checked::roundToInt(2.5_ext), 2);
    QCOMPARE(checked::roundToInt(3.5_ext), 4);
    QCOMPARE(checked::roundToInt(-0.5_ext), 0);
    QCOMPARE(ZeroDivideError().message(), QStringLiteral("Floating point division by zero"));
    QCOMPARE(InvalidOperationError().message(), QStringLiteral("Invalid floating point operation"));
    QCOMPARE(OverflowError().message(), QStringLiteral("Floating point overflow"));
}

QTEST_APPLESS_MAIN(DecimalTextTest)
#include "tst_decimal_text.moc"
