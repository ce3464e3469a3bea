// SPDX-License-Identifier: GPL-3.0-or-later
// The window's three sliders, each a thumb with the edit that shows its value.
#pragma once

#include "app/mainUnit.h"
#include "experiment/slider.h"

enum class Slider { Angle, N1, N2 };

inline SliderThumb* thumbOf(TForm1& form, Slider slider) {
    switch (slider) {
    case Slider::N1:
        return form.Img_n1;
    case Slider::N2:
        return form.Img_n2;
    case Slider::Angle:
        break;
    }
    return form.Img_polz;
}

inline QLineEdit* editOf(TForm1& form, Slider slider) {
    switch (slider) {
    case Slider::N1:
        return form.Ed_n1;
    case Slider::N2:
        return form.Ed_n2;
    case Slider::Angle:
        break;
    }
    return form.Ed_ugol;
}

inline SliderRange rangeOf(Slider slider) {
    return slider == Slider::Angle ? kAngleSlider : kIndexSlider;
}
