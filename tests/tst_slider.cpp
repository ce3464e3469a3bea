// SPDX-License-Identifier: GPL-3.0-or-later
// The slider arithmetic on its own: where a dragged thumb comes to rest, the value of a place
// and the place of a value, and the texts the thumbs write into their edits.
#include "experiment/slider.h"

#include <QTest>
#include <climits>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(SliderRange)

class SliderTest : public QObject {
    Q_OBJECT

private slots:
    void draggedLeft_data();
    void draggedLeft();
    void valueOfAPlace_data();
    void valueOfAPlace();
    void formatsEveryAngleExactly();
    void formatsIndexSliderTies_data();
    void formatsIndexSliderTies();
    void exactIndexTextsNameEveryPosition();
};

void SliderTest::draggedLeft_data() {
    QTest::addColumn<SliderRange>("range");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("result");

    // clang-format off
    QTest::newRow("angle, no move")            << kAngleSlider << 65  << 5    << 5   << 65;
    QTest::newRow("angle, one pixel")          << kAngleSlider << 65  << 6    << 5   << 66;
    QTest::newRow("angle, anchor kept")        << kAngleSlider << 100 << 20   << 3   << 117;
    QTest::newRow("angle, onto the low stop")  << kAngleSlider << 70  << 0    << 5   << 65;
    QTest::newRow("angle, past the low stop")  << kAngleSlider << 70  << -1   << 5   << 65;
    QTest::newRow("angle, onto the high stop") << kAngleSlider << 510 << 10   << 5   << 515;
    QTest::newRow("angle, past the high stop") << kAngleSlider << 510 << 11   << 5   << 515;
    QTest::newRow("index, past the low stop")  << kIndexSlider << 90  << -6   << 0   << 85;
    QTest::newRow("index, past the high stop") << kIndexSlider << 380 << 6    << 0   << 385;
    QTest::newRow("index, within")             << kIndexSlider << 85  << 30   << 5   << 110;
    QTest::newRow("pointer far right")         << kAngleSlider << 515 << INT_MAX << INT_MIN << 515;
    QTest::newRow("pointer far left")          << kIndexSlider << 85  << INT_MIN << INT_MAX << 85;
    // clang-format on
}

void SliderTest::draggedLeft() {
    QFETCH(SliderRange, range);
    QFETCH(int, left);
    QFETCH(int, x);
    QFETCH(int, anchor);
    QFETCH(int, result);
    QCOMPARE(::draggedLeft(range, left, x, anchor), result);
}

void SliderTest::valueOfAPlace_data() {
    QTest::addColumn<SliderRange>("range");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("left");
    QTest::addColumn<double>("valueThere");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    QTest::newRow("angle 0")             << kAngleSlider << 0.0   << 65  << 0.0;
    QTest::newRow("angle 30")            << kAngleSlider << 30.0  << 215 << 30.0;
    QTest::newRow("angle 90")            << kAngleSlider << 90.0  << 515 << 90.0;
    QTest::newRow("angle between")       << kAngleSlider << 12.43 << 127 << 12.4;
    QTest::newRow("angle half-way: even") << kAngleSlider << 0.3  << 66  << 0.2;
    QTest::newRow("angle below")         << kAngleSlider << -5.0  << 65  << 0.0;
    QTest::newRow("angle above")         << kAngleSlider << 1e300 << 515 << 90.0;
    QTest::newRow("angle infinite")      << kAngleSlider << inf   << 515 << 90.0;
    QTest::newRow("angle not a number")  << kAngleSlider << nan   << 65  << 0.0;
    QTest::newRow("index 1")             << kIndexSlider << 1.0   << 85  << 1.0;
    QTest::newRow("index 1,5")           << kIndexSlider << 1.5   << 185 << 1.5;
    QTest::newRow("index 2,5")           << kIndexSlider << 2.5   << 385 << 2.5;
    QTest::newRow("index below")         << kIndexSlider << -inf  << 85  << 1.0;
    // clang-format on
}

void SliderTest::valueOfAPlace() {
    QFETCH(SliderRange, range);
    QFETCH(double, value);
    QFETCH(int, left);
    QFETCH(double, valueThere);
    QCOMPARE(leftForValue(range, value), left);
    QCOMPARE(sliderValue(range, left), valueThere);
}

void SliderTest::formatsEveryAngleExactly() {
    for (int k = 0; k <= 450; ++k) {
        const int tenths = 2 * k;
        const QString expected = QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
        QCOMPARE(angleText(kAngleSlider.minLeft + k), expected);
    }
}

void SliderTest::formatsIndexSliderTies_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    const std::pair<int, const char*> rows[] = {
        {0, "1,00"},   {1, "1,00"},   {3, "1,01"},   {25, "1,13"},  {49, "1,25"},  {51, "1,25"},
        {201, "2,00"}, {203, "2,02"}, {225, "2,13"}, {227, "2,13"}, {261, "2,31"}, {263, "2,31"},
        {299, "2,50"}, {300, "2,50"}, {47, "1,24"},  {53, "1,26"},
    };
    for (const auto& [offset, text] : rows)
        QTest::addRow("offset %d", offset) << offset << QString::fromLatin1(text);
}

void SliderTest::formatsIndexSliderTies() {
    QFETCH(int, offset);
    QFETCH(QString, text);
    QCOMPARE(indexText(kIndexSlider.minLeft + offset), text);
}

// The index a position stands for, exactly as a decimal: read back, the value the position gives.
void SliderTest::exactIndexTextsNameEveryPosition() {
    for (int offset = 0; offset <= 300; ++offset) {
        const int left = kIndexSlider.minLeft + offset;
        const QString text = exactIndexText(left);
        QCOMPARE(checked::toDouble(ParseDecimal(text)), indexValue(left));
        QCOMPARE(text.size(), offset % 2 == 0 ? 4 : 5);
    }
    QCOMPARE(exactIndexText(kIndexSlider.minLeft + 147, u'.'), QStringLiteral("1.735"));
    QCOMPARE(exactIndexText(kIndexSlider.maxLeft + 1), QStringLiteral("2,50"));
}

QTEST_APPLESS_MAIN(SliderTest)
#include "tst_slider.moc"
