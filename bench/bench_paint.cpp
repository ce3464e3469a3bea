// SPDX-License-Identifier: GPL-3.0-or-later
// How long one full redraw of the ray diagram takes, against the least any redraw must do:
// clearing the surface and copying the disk onto it. Both are timed in the same run,
// interleaved, so a busy machine slows both alike and the ratio stays stable.
//     bench_paint [display scale]     the scale is 1 when not given
#include "app/window/mainUnit.h"
#include "bare_redraw.h"
#include "bench_timing.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    setUpDrawingBenchmark(argc, argv);
    QApplication app(argc, argv);
    TForm1 form;
    // The busiest diagram: both media, refracted, reflected and incident rays.
    form.Ed_ugol->setText(QStringLiteral("30,0"));
    form.state().alfa = 30 * M_PI / 180;
    form.Ed_n1->setText(QStringLiteral("1,50"));
    form.Ed_n2->setText(QStringLiteral("1,20"));

    const qreal ratio = form.Img_osn->devicePixelRatioF();
    const InterleavedMedians times =
        timeInterleaved([&] { form.Paint_st(); }, [&] { clearAndCopyDisk(form); }, 200);
    std::printf("device pixel ratio %.2g: Paint_st %.1f us, clear + disk copy %.1f us\n", ratio,
                times.measured / 1000.0, times.yardstick / 1000.0);
    std::printf("Paint_st / (clear + disk copy) at ratio %.2g: %.2f (goal: 2.0 or less)\n", ratio,
                double(times.measured) / double(times.yardstick));
    return 0;
}
