// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_placement.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

QPoint framedWindowPosition(QSize framed, const QRect& available) {
    QRect frame(QPoint(), framed);
    frame.moveCenter(available.center());
    return {std::max(frame.left(), available.left()), std::max(frame.top(), available.top())};
}

bool frameIsKnownAt(const QWidget& window, const QEvent& event) {
    return window.isVisible() && window.frameGeometry() != window.geometry() &&
           (event.type() == QEvent::Move || event.type() == QEvent::Show ||
            event.type() == QEvent::WindowActivate);
}
