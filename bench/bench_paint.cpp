// How long one full redraw of the ray diagram takes, against the least any redraw must do:
// clearing the surface and copying the disk onto it. Both are timed in the same run,
// interleaved, so a busy machine slows both alike and the ratio stays stable.
#include "bench_timing.h"
#include "mainUnit.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[]) {
    stayOnOneProcessor();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    // The busiest diagram: both media, refracted, reflected and incident rays.
    form.Ed_ugol->setText(QStringLiteral("30,0"));
    form.state().alfa = 30 * M_PI / 180;
    form.Ed_n1->setText(QStringLiteral("1,50"));
    form.Ed_n2->setText(QStringLiteral("1,20"));

    QImage& surface = form.Img_osn->imageToDrawOn();
    const QImage& disk = form.Img_disk->image();
    const auto bareRedraw = [&] {
        QPainter painter(&surface);
        painter.fillRect(surface.rect(), Qt::black);
        painter.drawImage(10, 10, disk);
    };
    // Drawn on outside a redraw, the surface is painted whole by the next one: a full redraw.
    const auto fullRedraw = [&] {
        form.Img_osn->imageToDrawOn();
        form.Paint_st();
    };

    const InterleavedMedians times = timeInterleaved(fullRedraw, bareRedraw, 200);
    const double ratio = double(times.measured) / double(times.yardstick);
    std::printf("Paint_st: %.1f us, clear + disk copy: %.1f us\n", times.measured / 1000.0,
                times.yardstick / 1000.0);
    std::printf("Paint_st / (clear + disk copy): %.2f (goal: 2.0 or less)\n", ratio);
    return 0;
}
