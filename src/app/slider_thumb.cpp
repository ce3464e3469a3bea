// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/slider_thumb.h"

#include "experiment/decimal_text.h"
#include "experiment/program_errors.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The thumb as a slider for screen readers: its value is the number its edit shows, which the
// diagram and the answer check use, read out as the edit's text; its ends are those of the
// slider and its smallest step one pixel of travel; setting a value moves the thumb as a drag
// would, to the nearest pixel.
class SliderThumbAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderThumbAccessible(SliderThumb* thumb)
        : QAccessibleWidget(thumb, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && thumb()->valueEdit() != nullptr)
            return thumb()->valueEdit()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return thumb()->value(); }
    void setCurrentValue(const QVariant& value) override {
        thumb()->requestValue(value.toDouble());
    }
    QVariant maximumValue() const override {
        return sliderValue(thumb()->range(), thumb()->range().maxLeft);
    }
    QVariant minimumValue() const override {
        return sliderValue(thumb()->range(), thumb()->range().minLeft);
    }
    QVariant minimumStepSize() const override { return 1.0 / thumb()->range().pixelsPerUnit; }

private:
    SliderThumb* thumb() const { return static_cast<SliderThumb*>(widget()); }
};

QAccessibleInterface* accessibleThumb(const QString&, QObject* object) {
    if (auto* thumb = qobject_cast<SliderThumb*>(object))
        return new SliderThumbAccessible(thumb);
    return nullptr;
}

} // namespace

SliderThumb::SliderThumb(QWidget* parent) : PictureHolder(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleThumb), true);
    Q_UNUSED(factoryInstalled);
}

void SliderThumb::setSlider(SliderRange range, QLineEdit* valueEdit) {
    m_range = range;
    m_valueEdit = valueEdit;
    connect(valueEdit, &QLineEdit::textChanged, this, [this] {
        QAccessibleValueChangeEvent changed(this, value());
        QAccessible::updateAccessibility(&changed);
    });
}

double SliderThumb::value() const {
    if (m_valueEdit != nullptr) {
        try {
            return checked::toDouble(ParseDecimal(m_valueEdit->text()));
        } catch (const ProgramError&) {
            // Text typed into the edit that is no number: the thumb's place is all there is.
        }
    }
    return sliderValue(m_range, x());
}
