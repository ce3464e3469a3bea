// SPDX-License-Identifier: GPL-3.0-or-later
// Slider arithmetic: a thumb's left edge to the value it stands for and the text of its edit.
#pragma once

#include "experiment/decimal_text.h"

#include <QChar>
#include <QString>

struct SliderRange {
    int minLeft;
    int maxLeft;
    // The value at minLeft, and how many pixels of travel make one unit of it.
    double minValue;
    int pixelsPerUnit;
    // The distance between two marks of the printed scale.
    int markPixels;
};

// The angle thumb travels 5 pixels per degree, 0 to 90, with a mark every degree; an index
// thumb 200 pixels per unit of index, 1.0 to 2.5, with a mark every 0.05.
inline constexpr SliderRange kAngleSlider{65, 515, 0, 5, 5};
inline constexpr SliderRange kIndexSlider{85, 385, 1, 200, 10};

// The thumb's new left edge after a move by (x - anchor), within the slider's bounds.
int draggedLeft(SliderRange range, int left, int x, int anchor);

// The value a left edge stands for, and the left edge nearest to a value, within the bounds.
double sliderValue(SliderRange range, int left);
int leftForValue(SliderRange range, double value);

// Text of Ed_ugol for a left edge of the angle thumb: its value in degrees, one decimal.
QString angleText(int left, QChar decimalSign = kDecimalComma);

// alfa in radians from the text just written to Ed_ugol.
double alfaFromAngleText(const QString& text, QChar decimalSign = kDecimalComma);

// The index a left edge of an index thumb stands for, as its edit's text is written from it:
// positions lie 1/200 apart, so this may have a third decimal (1.735) that the text rounds away.
double indexValue(int left);

// Text of Ed_n1 or Ed_n2 for a left edge of an index thumb: its index, two decimals.
QString indexText(int left, QChar decimalSign = kDecimalComma);

// The exact decimal value a left edge of an index thumb stands for, within the bounds: two
// decimals, or three where the third is not zero ("1,40", "1,735").
QString exactIndexText(int left, QChar decimalSign = kDecimalComma);
