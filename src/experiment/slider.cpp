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

QString indexText(int left, QChar decimalSign) {
    return FormatDecimal(checked::toDouble(extendedSliderValue(kIndexSlider, left)), 2,
                         decimalSign);
}
