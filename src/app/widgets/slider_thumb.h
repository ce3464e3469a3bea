// SPDX-License-Identifier: GPL-3.0-or-later
// A slider thumb: a picture that reports presses, moves and releases to the window. Assistive
// technology sees it as a slider whose value is the number in its edit, and hears of each change.
#pragma once

#include "app/widgets/picture_holder.h"
#include "experiment/slider.h"

class QLineEdit;

class SliderThumb : public PictureHolder {
    Q_OBJECT

public:
    explicit SliderThumb(QWidget* parent = nullptr);

    // The range the thumb travels, and the edit that shows its value with a decimal sign.
    void setSlider(SliderRange range, QLineEdit* valueEdit, QChar decimalSign);
    SliderRange range() const { return m_range; }
    QLineEdit* valueEdit() const { return m_valueEdit; }
    // The number the edit shows; where its text is no number, the value of the thumb's place.
    double value() const;
    // A thumb whose value is hidden (a task's unknown medium) tells assistive technology no value
    // and no change of it; its edit shows what stands for it.
    void setValueHidden(bool hidden) { m_valueHidden = hidden; }
    bool valueHidden() const { return m_valueHidden; }

    // Asks the window to move the thumb to the place of `value`, as assistive technology does.
    void requestValue(double value) { emit valueRequested(value); }

signals:
    void mouseDown(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseUp(QMouseEvent* event);
    void valueRequested(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override { emit mouseDown(event); }
    void mouseMoveEvent(QMouseEvent* event) override { emit mouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { emit mouseUp(event); }

private:
    SliderRange m_range = kAngleSlider;
    QLineEdit* m_valueEdit = nullptr;
    QChar m_decimalSign = kDecimalComma;
    bool m_valueHidden = false;
};
