// What one step of dragging the angle thumb costs from the mouse event to the painted window,
// against the redraw of the diagram alone. The drag goes through the real widgets: a move event
// with the left button held, sent to the thumb after a press on it, its handler, the redraw and
// the repaint of the window. Both are timed in the same run, interleaved, so a busy machine
// slows both alike and the ratio stays stable.
#include "bench_timing.h"
#include "mainUnit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cstdio>

namespace {

// Counts the paint events a widget receives, to make sure every drag step painted it.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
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

    PaintCounter paintCounter;
    form.Img_osn->installEventFilter(&paintCounter);
    // Each step moves the thumb one degree, up and back down, so the angle really changes.
    // The handler only schedules the repaint of the window; processing the events pending
    // after the move, as the event loop would do next, paints the dirty widgets (the diagram,
    // the thumb and the angle's edit) and flushes the window, once per step.
    int step = 0;
    const auto dragStep = [&] {
        const QPoint offset(step++ % 2 == 0 ? 5 : -5, 0);
        sendMouse(thumb, QEvent::MouseMove, grip + offset, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    const auto redrawOnly = [&] { form.Paint_st(); };

    const InterleavedMedians times = timeInterleaved(dragStep, redrawOnly, 100);
    sendMouse(thumb, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    if (paintCounter.paints < step) {
        std::fprintf(stderr, "only %d of %d drag steps painted the diagram\n", paintCounter.paints,
                     step);
        return 1;
    }

    const double ratio = double(times.measured) / double(times.yardstick);
    std::printf("drag step: %.1f us, Paint_st: %.1f us\n", times.measured / 1000.0,
                times.yardstick / 1000.0);
    std::printf("drag step / Paint_st: %.2f (goal: 1.5 or less)\n", ratio);
    return 0;
}
