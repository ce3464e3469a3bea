// What one step of dragging the angle thumb costs from the mouse event to the painted window,
// against a full redraw of the diagram alone; a drag step's redraw paints only what it changed.
// The drag goes through the real widgets: a move event with the left button held, sent to the
// thumb after a press on it, its handler, the redraw and the repaint of the window. Two figures
// come out: the whole step, with the repaints of the angle's edit and of the thumb, and the part
// of it spent on the event's handler, the redraw and the repaint of the diagram. The step and
// the redraw are timed in the same run, interleaved, so a busy machine slows both alike and the
// ratios stay stable.
#include "bench_timing.h"
#include "mainUnit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWindow>
#include <cstdio>
#include <vector>

namespace {

// Counts and times the paint events of one widget: it delivers them itself, between the
// readings of its clock.
class PaintClock : public QObject {
public:
    int paints = 0;
    qint64 nanoseconds = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints;
        QElapsedTimer clock;
        clock.start();
        static_cast<QObject*>(watched)->event(event);
        nanoseconds += clock.nsecsElapsed();
        return true;
    }
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    const QPointF global = widget->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

int main(int argc, char* argv[]) {
    stayOnOneProcessor();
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

    PaintClock diagramPaints;
    form.Img_osn->installEventFilter(&diagramPaints);
    // Each step moves the thumb one degree, up and back down, so the angle really changes.
    // The handler only schedules the repaint of the window; processing the events pending
    // after the move, as the event loop would do next, paints the dirty widgets (the diagram,
    // the thumb and the angle's edit) and flushes the window, once per step.
    int step = 0;
    qint64 handlerNanoseconds = 0;
    const auto dragStep = [&] {
        const QPoint offset(step++ % 2 == 0 ? 5 : -5, 0);
        QElapsedTimer handler;
        handler.start();
        sendMouse(thumb, QEvent::MouseMove, grip + offset, Qt::LeftButton);
        handlerNanoseconds += handler.nsecsElapsed();
        QCoreApplication::processEvents();
    };
    // Drawn on outside a redraw, the surface is painted whole by the next one: a full redraw.
    const auto redrawOnly = [&] {
        form.Img_osn->imageToDrawOn();
        form.Paint_st();
    };

    // Interleaved as timeInterleaved does, with the diagram's part of each round kept as well.
    constexpr int kSteps = 100;
    std::vector<qint64> stepSamples, diagramSamples, redrawSamples;
    for (int round = 0; round < kTimingRounds; ++round) {
        handlerNanoseconds = 0;
        diagramPaints.nanoseconds = 0;
        stepSamples.push_back(nanosecondsPerRun(dragStep, kSteps));
        diagramSamples.push_back((handlerNanoseconds + diagramPaints.nanoseconds) / kSteps);
        redrawSamples.push_back(nanosecondsPerRun(redrawOnly, kSteps));
    }
    sendMouse(thumb, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    if (diagramPaints.paints < step) {
        std::fprintf(stderr, "only %d of %d drag steps painted the diagram\n", diagramPaints.paints,
                     step);
        return 1;
    }

    const double wholeStep = median(stepSamples) / 1000.0;
    const double diagramPart = median(diagramSamples) / 1000.0;
    const double redraw = median(redrawSamples) / 1000.0;
    std::printf("drag step: %.1f us, of which handler, redraw and repaint of the diagram: %.1f us; "
                "full Paint_st: %.1f us\n",
                wholeStep, diagramPart, redraw);
    std::printf("handler, redraw and repaint of the diagram / Paint_st: %.2f (goal: 1.5 or less)\n",
                diagramPart / redraw);
    std::printf("whole drag step, with the angle's edit and the thumb / Paint_st: %.2f\n",
                wholeStep / redraw);
    return 0;
}
