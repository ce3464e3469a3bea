// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/accessibility.h"

#include "app/widgets/announcer.h"
#include "app/widgets/slider_thumb.h"
#include "experiment/slider.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The thumb as a slider for screen readers: its value is the number its edit shows, which the
// diagram and the answer check use, read out as the edit's text; its ends are those of the
// slider and its smallest step one pixel of travel; setting a value moves the thumb as a drag
// would, to the nearest pixel. The edit, whose keys step it, is its controller. A thumb whose
// value is hidden has none.
class SliderThumbAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderThumbAccessible(SliderThumb* thumb)
        : QAccessibleWidget(thumb, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return thumb()->valueHidden() ? nullptr : static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && thumb()->valueEdit() != nullptr)
            return thumb()->valueEdit()->text();
        return QAccessibleWidget::text(t);
    }

    // No label names a thumb, and it has no other relations.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
        if (match.testFlag(QAccessible::Controller) && thumb()->valueEdit() != nullptr)
            related.append({QAccessible::queryAccessibleInterface(thumb()->valueEdit()),
                            QAccessible::Controller});
        return related;
    }

    QVariant currentValue() const override {
        return thumb()->valueHidden() ? QVariant() : QVariant(thumb()->value());
    }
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

QAccessibleInterface* accessibleAnnouncer(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

// Qt shows a plain frame as a frame, which is the role of a top-level window: Orca then takes a
// page for the window, finds it never active, and ignores every change of focus and text inside
// it.
QAccessibleInterface* accessiblePanel(const QString& className, QObject* object) {
    if (className == QLatin1String("QFrame") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibleViews() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleThumb);
        QAccessible::installFactory(accessibleAnnouncer);
        QAccessible::installFactory(accessiblePanel);
        return true;
    }();
    Q_UNUSED(installed);
}
