// How long one full redraw of the ray diagram takes, against the least any redraw must do:
// clearing the surface and copying the disk onto it. Both are timed in the same run,
// interleaved, so a busy machine slows both alike and the ratio stays stable.
#include "bench_timing.h"
#include "mainUnit.h"

#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    // The busiest diagram: both media, refracted, reflected and incident rays.
    form.Ed_ugol->setText(QStringLiteral("30,0"));
    form.state().alfa = 30 * M_PI / 180;
    form.Ed_n1->setText(QStringLiteral("1,50"));
    form.Ed_n2->setText(QStringLiteral("1,20"));

    QImage& surface = form.Img_osn->image();
    const QImage& disk = form.Img_disk->image();
    const auto bareRedraw = [&] {
        QPainter painter(&surface);
        painter.fillRect(surface.rect(), Qt::black);
        painter.drawImage(10, 10, disk);
    };
    const auto fullRedraw = [&] { form.Paint_st(); };

    constexpr int kRounds = 31;
    constexpr int kRepetitions = 200;
    std::vector<qint64> bare, full;
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(nanosecondsPerRun(bareRedraw, kRepetitions));
        full.push_back(nanosecondsPerRun(fullRedraw, kRepetitions));
    }
    const double ratio = double(median(full)) / double(median(bare));
    std::printf("Paint_st: %.1f us, clear + disk copy: %.1f us\n", median(full) / 1000.0,
                median(bare) / 1000.0);
    std::printf("Paint_st / (clear + disk copy): %.2f (goal: 2.0 or less)\n", ratio);
    return 0;
}
