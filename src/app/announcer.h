// SPDX-License-Identifier: GPL-3.0-or-later
// Says a message to a screen reader without moving the keyboard focus: an object without size or
// pixels that assistive technology sees as a notification with the message as its name, shown
// anew for each message. Orca, for one, speaks a notification the moment it is shown.
#pragma once

#include <QWidget>

// Lets screen readers see the window's plain frames (its pages and groups) as panels. Qt shows
// them as frames, which is the role of a top-level window: Orca then takes a page for the window,
// finds it never active, and ignores every change of focus and text inside it.
void presentFramesAsPanels();

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent = nullptr);

    void announce(const QString& message);
};
