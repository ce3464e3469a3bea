// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/slider_thumb.h"

#include "experiment/decimal_text.h"
#include "experiment/program_errors.h"

#include <QAccessible>
#include <QLineEdit>

SliderThumb::SliderThumb(QWidget* parent) : PictureHolder(parent) {}

void SliderThumb::setSlider(SliderRange range, QLineEdit* valueEdit, QChar decimalSign) {
    m_range = range;
    m_valueEdit = valueEdit;
    m_decimalSign = decimalSign;
    connect(valueEdit, &QLineEdit::textChanged, this, [this] {
        if (m_valueHidden)
            return;
        QAccessibleValueChangeEvent changed(this, value());
        QAccessible::updateAccessibility(&changed);
    });
}

double SliderThumb::value() const {
    if (m_valueEdit != nullptr) {
        try {
            return checked::toDouble(ParseDecimal(m_valueEdit->text(), m_decimalSign));
        } catch (const ProgramError&) {
            // Text typed into the edit that is no number: the thumb's place is all there is.
        }
    }
    return sliderValue(m_range, x());
}
