// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window of the lab goes on its screen: in the middle of the available area, its title
// bar always on it, and placed again once the desktop's frame around it is known.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QWidget;

// Where the framed window's top-left corner goes: centred in the available area, but never with
// its top or left edge, and so its title bar, outside it.
QPoint framedWindowPosition(QSize framed, const QRect& available);

// Whether `event` to a shown window is one by which the desktop's frame around it is known: a
// window placed by its frame before the frame was there is placed again at the first such event.
bool frameIsKnownAt(const QWidget& window, const QEvent& event);
