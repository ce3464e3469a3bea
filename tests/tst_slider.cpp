// SPDX-License-Identifier: GPL-3.0-or-later
// The slider arithmetic on its own: where a dragged thumb comes to rest, and the value of a
// place and the place of a value.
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

QTEST_APPLESS_MAIN(SliderTest)
#include "tst_slider.moc"
