// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens too small for it: the factor Qt's display scale is multiplied by, where
// the framed window goes, and the frame that draws it smaller where no display scale makes it fit.
#include "app/startup/screen_fit.h"
#include "app/window/error_box.h"
#include "app/window/mainUnit.h"
#include "app/window/window_placement.h"
#include "recording_host.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <optional>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void factorFitsTheFramedWindow_data();
    void factorFitsTheFramedWindow();
    void titleBarStaysInTheAvailableArea_data();
    void titleBarStaysInTheAvailableArea();
    void shrinkingFactorFitsTheRoom_data();
    void shrinkingFactorFitsTheRoom();
    void windowLargerThanTheScreenIsShrunkToFitAndWorks();
    void windowTooLargeForTheLeastFactorScrolls();
    void screenReaderGetsTheWindowItselfAndScrolls();
    void minimisedFrameKeepsTheLabRunning_data();
    void minimisedFrameKeepsTheLabRunning();
    void windowThatFitsIsShownAsItIs();
    void windowAsLargeAsTheScreenFitsOnlyWithoutAFrame_data();
    void windowAsLargeAsTheScreenFitsOnlyWithoutAFrame();
    void nextStartIsScaledAndProgramsStartedGetTheUsersScale();
};

namespace {
const QSize kWindow(992, 669);

// Clicks Закрыть where the frame shows it: on the window itself, or on the view that draws it.
void clickCloseButton(TForm1& form) {
    QGraphicsProxyWidget* proxy = form.graphicsProxyWidget();
    if (proxy == nullptr) {
        QTest::mouseClick(form.Button5, Qt::LeftButton);
        return;
    }
    QGraphicsView* view = proxy->scene()->views().constFirst();
    const QPoint button = form.Button5->mapTo(&form, form.Button5->rect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(proxy->mapToScene(button)));
}
} // namespace

void ScreenFitTest::factorFitsTheFramedWindow_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<double>("factor");

    const QMargins openbox(1, 21, 1, 1);
    QTest::newRow("fits at 1") << QSize(1920, 1080) << openbox << 1.0 << 1.0;
    QTest::newRow("fits exactly") << QSize(994, 691) << openbox << 1.0 << 1.0;
    QTest::newRow("fits at 2") << QSize(3840, 2160) << QMargins(2, 60, 2, 2) << 2.0 << 1.0;
    // (768 - 22) / (669 * 1.25) = 0.8921: the height decides.
    QTest::newRow("1366x768 at 125 %") << QSize(1366, 768) << openbox << 1.25 << 0.892;
    // A Windows frame at 150 %, a taskbar of 60 pixels: (1020 - 57) / 1003.5 = 0.9596.
    QTest::newRow("1920x1080 at 150 %, taskbar")
        << QSize(1920, 1020) << QMargins(12, 45, 12, 12) << 1.5 << 0.959;
    // A narrow screen: the width decides, (1100 - 2) / (992 * 1.25) = 0.8854.
    QTest::newRow("narrow at 125 %") << QSize(1100, 1200) << openbox << 1.25 << 0.885;
    // Never below one device pixel per logical pixel: the window scrolls there.
    QTest::newRow("1024x600 at 100 %") << QSize(1024, 600) << openbox << 1.0 << 1.0;
    QTest::newRow("1280x720, panel, at 100 %") << QSize(1280, 680) << openbox << 1.0 << 1.0;
    QTest::newRow("800x600 at 150 %") << QSize(800, 600) << openbox << 1.5 << 1 / 1.5;
    QTest::newRow("1366x768 at 200 %") << QSize(1366, 768) << openbox << 2.0 << 0.557;
    QTest::newRow("scale below 1 already") << QSize(640, 480) << openbox << 0.75 << 1.0;
}

void ScreenFitTest::factorFitsTheFramedWindow() {
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(double, devicePixelRatio);
    QFETCH(double, factor);
    const double fitting = fittingFactor(available, frame, kWindow, devicePixelRatio);
    QCOMPARE(fitting, factor);
    if (fitting * devicePixelRatio > 1) {
        const QSize framed = (QSizeF(kWindow) * devicePixelRatio * fitting).toSize().grownBy(frame);
        QVERIFY(framed.width() <= available.width() && framed.height() <= available.height());
    }
}

void ScreenFitTest::titleBarStaysInTheAvailableArea_data() {
    QTest::addColumn<QSize>("framed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("centred") << QSize(994, 691) << QRect(0, 0, 1920, 1040) << QPoint(463, 174);
    QTest::newRow("panel at the top")
        << QSize(994, 691) << QRect(0, 40, 1280, 680) << QPoint(143, 40);
    QTest::newRow("too tall") << QSize(994, 691) << QRect(0, 0, 1024, 600) << QPoint(15, 0);
    QTest::newRow("too wide and tall, panel at the left")
        << QSize(994, 691) << QRect(48, 0, 900, 600) << QPoint(48, 0);
    QTest::newRow("second screen")
        << QSize(994, 691) << QRect(1920, 0, 1366, 728) << QPoint(2106, 18);
}

void ScreenFitTest::titleBarStaysInTheAvailableArea() {
    QFETCH(QSize, framed);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(framedWindowPosition(framed, available), position);
}

void ScreenFitTest::shrinkingFactorFitsTheRoom_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<double>("factor");

    QTest::newRow("fits") << QSize(1000, 700) << 1.0;
    // 1024 x 600 less an openbox frame: 578 / 669 = 0.8640.
    QTest::newRow("1024x600") << QSize(1022, 578) << 0.863;
    // 1280 x 720 less a panel of 40 and the frame: 658 / 669 = 0.9835.
    QTest::newRow("1280x720, panel") << QSize(1278, 658) << 0.983;
    // An 800 x 480 touch screen: 458 / 669 = 0.6846.
    QTest::newRow("800x480") << QSize(798, 458) << 0.684;
    // The width decides: 638 / 992 = 0.6431.
    QTest::newRow("640x480") << QSize(638, 458) << 0.643;
    QTest::newRow("below the least factor") << QSize(318, 218) << kLeastShrinkingFactor;
}

void ScreenFitTest::shrinkingFactorFitsTheRoom() {
    QFETCH(QSize, room);
    QFETCH(double, factor);
    QCOMPARE(shrinkingFactor(room, kWindow), factor);
}

// The offscreen screen is 800 x 800 at a scale of 1, narrower than the window.
void ScreenFitTest::windowLargerThanTheScreenIsShrunkToFitAndWorks() {
    auto form = std::make_unique<TForm1>();
    QVERIFY(!scaleApplicationToFit(*form));
    {
        const std::unique_ptr<FittingFrame> frame = showFitted(*form);
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QVERIFY(frame->factor() < 1);
        const QRect available = frame->screen()->availableGeometry();
        QVERIFY(available.contains(frame->frameGeometry()));
        QCOMPARE(frame->windowTitle(), form->windowTitle());
        QCOMPARE(form->size(), kWindow);
        QVERIFY(!frame->horizontalScrollBar()->isVisible());
        // The keys reach the window: Tab moves from the first control to Эксперимент, which shows
        // its focus frame, and Return presses it.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QGraphicsView* view = form->graphicsProxyWidget()->scene()->views().constFirst();
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), form->Button2);
        QVERIFY(form->testAttribute(Qt::WA_KeyboardFocusChange));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(form->Img_osn->isVisibleTo(form.get()));
        // An error box is a window of the desktop's, modal over the frame, not drawn into it.
        const ErrorBox box(QStringLiteral("refraction"), QStringLiteral("text"), form.get());
        QCOMPARE(box.parentWidget(), frame.get());
        // A click where the frame shows Закрыть reaches the button, which closes the frame.
        clickCloseButton(*form);
        QVERIFY(!frame->isVisible());
    }
    // The frame gives the window back when it goes.
    QCOMPARE(form->graphicsProxyWidget(), nullptr);
}

void ScreenFitTest::windowTooLargeForTheLeastFactorScrolls() {
    QWidget huge;
    huge.resize(3000, 2000);
    const std::unique_ptr<FittingFrame> frame = showFitted(huge);
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    QCOMPARE(frame->factor(), kLeastShrinkingFactor);
    QVERIFY(frame->screen()->availableGeometry().contains(frame->frameGeometry()));
    QVERIFY(frame->horizontalScrollBar()->maximum() > 0);
    QVERIFY(frame->verticalScrollBar()->maximum() > 0);
}

// A screen reader that starts while the window is shown smaller gets the window itself, whose
// controls it can reach, at full size in a frame that scrolls.
void ScreenFitTest::screenReaderGetsTheWindowItselfAndScrolls() {
    auto form = std::make_unique<TForm1>();
    {
        const std::unique_ptr<FittingFrame> frame = showFitted(*form);
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->accessibilityActiveChanged(true);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->factor(), 1.0);
        QCOMPARE(form->graphicsProxyWidget(), nullptr);
        QVERIFY(frame->isAncestorOf(form.get()));
        QVERIFY(form->isVisible());
        QVERIFY(frame->screen()->availableGeometry().contains(frame->frameGeometry()));
        // The keys are in the window from the start, on its first control, as in the window
        // drawn smaller: Tab moves on to Эксперимент.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QVERIFY(form->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button2);
        // The buttons at the right are reached by scrolling, and Закрыть closes the frame.
        frame->ensureWidgetVisible(form->Button5);
        QVERIFY(frame->horizontalScrollBar()->value() > 0);
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        QVERIFY(!frame->isVisible());
    }
    QCOMPARE(form->parentWidget(), nullptr);
}

void ScreenFitTest::minimisedFrameKeepsTheLabRunning_data() {
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<bool>("restored");
    for (const bool screenReader : {false, true})
        for (const bool restored : {false, true})
            QTest::addRow("%s, %s", screenReader ? "whole window" : "shrunk view",
                          restored ? "minimised and restored" : "minimised")
                << screenReader << restored;
}

// Minimising the frame hides the window inside it, as the desktop does, which is not the window
// closing itself: the frame stays, the lab goes on, and the window comes back whole.
void ScreenFitTest::minimisedFrameKeepsTheLabRunning() {
    QFETCH(bool, screenReader);
    QFETCH(bool, restored);
    auto form = std::make_unique<TForm1>();
    {
        const std::unique_ptr<FittingFrame> frame = showFitted(*form);
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        if (screenReader)
            frame->accessibilityActiveChanged(true);
        const double factor = frame->factor();

        // The desktop tells the frame its new state as an event of its own.
        frame->showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(frame->isMinimized());
        QVERIFY(frame->isVisible());
        if (restored) {
            frame->showNormal();
            QCoreApplication::processEvents();
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            QVERIFY(!frame->isMinimized());
        }
        QVERIFY(!form->isHidden());
        QCOMPARE(form->size(), kWindow);
        QCOMPARE(frame->factor(), factor);
        QCOMPARE(form->graphicsProxyWidget() == nullptr, screenReader);
        QCOMPARE(frame->isAncestorOf(form.get()), screenReader);
        if (restored) {
            QVERIFY(form->isVisible());
            QVERIFY(form->Button5->isVisible());
        }

        // Закрыть still ends the lab.
        clickCloseButton(*form);
        QVERIFY(!frame->isVisible());
    }
    QCOMPARE(form->parentWidget(), nullptr);
}

void ScreenFitTest::windowThatFitsIsShownAsItIs() {
    QWidget small;
    small.resize(400, 300);
    QVERIFY(!scaleApplicationToFit(small));
    QCOMPARE(showFitted(small), nullptr);
    QVERIFY(small.isVisible());
}

void ScreenFitTest::windowAsLargeAsTheScreenFitsOnlyWithoutAFrame_data() {
    QTest::addColumn<bool>("inAPage");
    QTest::newRow("on the desktop") << false;
    QTest::newRow("in a page") << true;
}

// A window of the whole available area needs a fitting frame where the desktop frames it, and
// none where its host, as a web page, frames no window.
void ScreenFitTest::windowAsLargeAsTheScreenFitsOnlyWithoutAFrame() {
    QFETCH(bool, inAPage);
    std::optional<RecordingHost> page;
    if (inAPage)
        page.emplace();
    QWidget window;
    window.resize(window.screen()->availableGeometry().size());
    QVERIFY(!scaleApplicationToFit(window));
    const std::unique_ptr<FittingFrame> frame = showFitted(window);
    QCOMPARE(frame == nullptr, inAPage);
    QVERIFY(window.isVisible());
}

// Run at a display scale of 2, where the offscreen screen is 400 x 400 logical pixels: the window
// does not fit, and the next start is to be made at a smaller scale, but no smaller than 1.
void ScreenFitTest::nextStartIsScaledAndProgramsStartedGetTheUsersScale() {
    QWidget window;
    window.resize(kWindow);
    const double ratio = window.devicePixelRatioF();
    if (ratio <= 1)
        QSKIP("Needs a display scale above 1, such as QT_SCALE_FACTOR=2.");
    const QByteArray usersScale = qgetenv("QT_SCALE_FACTOR");
    QVERIFY(scaleApplicationToFit(window));
    const double scaled = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(scaled >= 1 && scaled < ratio, qPrintable(QString::number(scaled)));
    restoreUserScaleFactor();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), usersScale);
}

QTEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"
