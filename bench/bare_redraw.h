// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the drawing benchmarks: the least any redraw of the diagram does, clearing the
// surface and copying the disk onto it, painted as the diagram's canvas paints.
#pragma once

#include "app/mainUnit.h"

#include <QPainter>

inline void clearAndCopyDisk(TForm1& form) {
    QPainter painter(&form.Img_osn->imageToDrawOn());
    painter.fillRect(form.Img_osn->rect(), Qt::black);
    painter.drawImage(QPoint(10, 10), form.Img_disk->image());
}
