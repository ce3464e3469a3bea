// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/slider_thumb.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The thumb as a slider for screen readers: its value is its position, read out as the text of
// its edit; setting a value moves the thumb as a drag would.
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

    QVariant currentValue() const override { return sliderValue(thumb()->range(), thumb()->x()); }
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
}
