// SPDX-License-Identifier: GPL-3.0-or-later
// What one step of dragging the angle thumb costs from the mouse event to the painted window,
// against the least any redraw of the diagram must do: clearing the surface and copying the
// disk onto it. The drag goes through the real widgets: a move event with the left button held,
// sent to the thumb after a press on it, its handler, the redraw, and the repaint of the window
// (the diagram, the angle's edit and the thumb). Both are timed in the same run, interleaved,
// so a busy machine slows both alike and the ratio stays stable.
//     bench_drag [display scale]     the scale is 1 when not given
// At the scale 2 the pixels dominate, and the ratio has a goal. At 1 it is mostly Qt's fixed
// cost of repainting three widgets, a fraction of a millisecond, and is printed without one.
#include "app/window/mainUnit.h"
#include "bare_redraw.h"
#include "bench_timing.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cstdio>

namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    const QPointF global = widget->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

int main(int argc, char* argv[]) {
    setUpDrawingBenchmark(argc, argv);
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    form.Button2->click();
    while (!form.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The busiest diagram: both media, refracted, reflected and incident rays.
    form.Ed_n1->setText(QStringLiteral("1,50"));
    form.Ed_n2->setText(QStringLiteral("1,20"));

    // Grab the thumb at its middle and drag it to 30 degrees, 5 pixels a degree.
    SliderThumb* thumb = form.Img_polz;
    const QPoint grip = thumb->rect().center();
    sendMouse(thumb, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(thumb, QEvent::MouseMove, grip + QPoint(150, 0), Qt::LeftButton);
    QCoreApplication::processEvents();

    PaintCounter diagramPaints;
    form.Img_osn->installEventFilter(&diagramPaints);
    // Each step moves the thumb one degree, up and back down, so the angle really changes. The
    // handler only schedules the repaint of the window; processing the events pending after the
    // move, as the event loop would do next, paints the dirty widgets and flushes the window.
    int step = 0;
    const auto dragStep = [&] {
        const QPoint offset(step++ % 2 == 0 ? 5 : -5, 0);
        sendMouse(thumb, QEvent::MouseMove, grip + offset, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    const InterleavedMedians times = timeInterleaved(
        dragStep, [&] { clearAndCopyDisk(form); }, 100);
    sendMouse(thumb, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    if (diagramPaints.paints < step) {
        std::fprintf(stderr, "only %d of %d drag steps painted the diagram\n", diagramPaints.paints,
                     step);
        return 1;
    }

    const qreal ratio = form.Img_osn->devicePixelRatioF();
    std::printf("device pixel ratio %.2g: drag step %.1f us, clear + disk copy %.1f us\n", ratio,
                times.measured / 1000.0, times.yardstick / 1000.0);
    std::printf("whole drag step / (clear + disk copy) at ratio %.2g: %.2f%s\n", ratio,
                double(times.measured) / double(times.yardstick),
                ratio >= 2 ? " (goal: 3.0 or less)" : "");
    return 0;
}
