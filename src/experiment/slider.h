// Slider arithmetic: a thumb's left edge to the value it stands for and the text of its edit.
#pragma once

#include <QString>

struct SliderRange {
    int minLeft;
    int maxLeft;
};

// The angle thumb travels 5 pixels per degree, 0 to 90; an index thumb 200 pixels per unit of
// index, 1.0 to 2.5.
inline constexpr SliderRange kAngleSlider{65, 515};
inline constexpr SliderRange kIndexSlider{85, 385};

// The thumb's new left edge after a move by (x - anchor), within the slider's bounds.
int draggedLeft(SliderRange range, int left, int x, int anchor);

// Text of Ed_ugol for a left edge of the angle thumb: (left - 65) / 5 with one decimal.
QString angleText(int left);

// alfa in radians from the text just written to Ed_ugol.
double alfaFromAngleText(const QString& text);

// Text of Ed_n1 or Ed_n2 for a left edge of an index thumb: (left - 85) / 200 + 1, two decimals.
QString indexText(int left);
