// SPDX-License-Identifier: GPL-3.0-or-later
// What the drawing benchmarks share: their set-up, and their yardstick, the least any redraw of
// the diagram does, clearing the surface and copying the disk onto it, painted as the diagram's
// canvas paints.
#pragma once

#include "app/window/mainUnit.h"
#include "bench_timing.h"

#include <QPainter>

// Keeps the benchmark on one processor, on the offscreen platform, at the display scale given as
// its first argument (1 when not given). Call it before the application object is made.
inline void setUpDrawingBenchmark(int argc, char* argv[]) {
    stayOnOneProcessor();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", argc > 1 ? argv[1] : "1");
}

inline void clearAndCopyDisk(TForm1& form) {
    QPainter painter(&form.Img_osn->imageToDrawOn());
    painter.fillRect(form.Img_osn->rect(), Qt::black);
    painter.drawImage(QPoint(10, 10), form.Img_disk->image());
}
