// SPDX-License-Identifier: GPL-3.0-or-later
// Says a message to a screen reader without moving the keyboard focus: an object without size or
// pixels that assistive technology sees as a notification with the message as its name, shown
// anew for each message. Orca, for one, speaks a notification the moment it is shown.
#pragma once

#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent = nullptr);

    void announce(const QString& message);
};
