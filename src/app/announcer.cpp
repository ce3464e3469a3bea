// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/announcer.h"

#include <QAccessibleWidget>

namespace {

// Null leaves the object to the other installed factories, so only an Announcer gets the
// notification role.
QAccessibleInterface* accessibleAnnouncer(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

// Qt asks with the object's own class name first, then its base classes': a BorderFrame arrives
// here as "QFrame" unless a factory has already answered for the derived name.
QAccessibleInterface* accessiblePanel(const QString& className, QObject* object) {
    if (className == QLatin1String("QFrame") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void presentFramesAsPanels() {
    // The static's initialiser runs once, so repeated calls don't install the factory again.
    static const bool factoryInstalled = (QAccessible::installFactory(accessiblePanel), true);
    Q_UNUSED(factoryInstalled);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleAnnouncer), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString& message) {
    // Set before the show below, so the notification appears already carrying the new message.
    setAccessibleName(message);
    // Hidden and shown again, so that the same message twice is heard twice.
    hide();
    show();
}
