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

QString angleText(int left) {
    const Extended offset = left - kAngleSlider.minLeft;
    const double degrees = checked::toDouble(offset / 5);
    return FormatDecimal(degrees, 1);
}

double alfaFromAngleText(const QString& text) {
    const double degrees = checked::toDouble(ParseDecimal(text));
    return checked::toDouble(degrees * ext::kPi / 180);
}

QString indexText(int left) {
    const Extended offset = left - kIndexSlider.minLeft;
    // Quotient and sum each rounded to extended, then the sum to a double: this decides which
    // way the half-way positions fall.
    const Extended value = offset / 200 + 1;
    return FormatDecimal(checked::toDouble(value), 2);
}
