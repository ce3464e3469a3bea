// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/slider.h"

#include "experiment/decimal_text.h"
#include "experiment/extended.h"

#include <algorithm>
#include <cmath>

int draggedLeft(SliderRange range, int left, int x, int anchor) {
    // Widened so that no pointer position, however far off, can overflow the sum.
    const long long moved = static_cast<long long>(left) + x - anchor;
    return static_cast<int>(std::clamp<long long>(moved, range.minLeft, range.maxLeft));
}

double sliderValue(SliderRange range, int left) {
    return range.minValue + double(left - range.minLeft) / range.pixelsPerUnit;
}

int leftForValue(SliderRange range, double value) {
    const double left = range.minLeft + (value - range.minValue) * range.pixelsPerUnit;
    // Not a number, or far off the slider: the nearer stop, or the lower one for NaN.
    if (!(left >= range.minLeft))
        return range.minLeft;
    if (left >= range.maxLeft)
        return range.maxLeft;
    return static_cast<int>(std::nearbyint(left));
}

namespace {

// The value a left edge stands for in the extended format: the offset divided by the pixels per
// unit, that quotient rounded to extended, then the value at the low stop added, rounded again.
// The order decides which way the half-way places of an index thumb fall.
Extended extendedSliderValue(SliderRange range, int left) {
    const Extended offset = left - range.minLeft;
    return offset / range.pixelsPerUnit + range.minValue;
}

} // namespace

QString angleText(int left, QChar decimalSign) {
    return FormatDecimal(checked::toDouble(extendedSliderValue(kAngleSlider, left)), 1,
                         decimalSign);
}

double alfaFromAngleText(const QString& text, QChar decimalSign) {
    const double degrees = checked::toDouble(ParseDecimal(text, decimalSign));
    return checked::toDouble(degrees * ext::kPi / 180);
}

double indexValue(int left) { return checked::toDouble(extendedSliderValue(kIndexSlider, left)); }

QString indexText(int left, QChar decimalSign) {
    return FormatDecimal(indexValue(left), 2, decimalSign);
}

QString exactIndexText(int left, QChar decimalSign) {
    const int clamped = std::clamp(left, kIndexSlider.minLeft, kIndexSlider.maxLeft);
    // Whole thousandths: one pixel is 1000 / pixelsPerUnit of them.
    const int thousandths = static_cast<int>(kIndexSlider.minValue) * 1000 +
                            (clamped - kIndexSlider.minLeft) * 1000 / kIndexSlider.pixelsPerUnit;
    QString decimals = QString::number(thousandths % 1000).rightJustified(3, u'0');
    if (decimals.endsWith(u'0'))
        decimals.chop(1);
    return QString::number(thousandths / 1000) + decimalSign + decimals;
}
