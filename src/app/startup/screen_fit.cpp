// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/screen_fit.h"

#include "app/platform/page_host.h"
#include "app/window/window_placement.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A frame for desktops that tell it only once the window is shown (X11 window managers, Wayland
// compositors drawing the decorations), in logical pixels: a title bar as tall as the tallest
// common ones and thin borders. Guessed larger than most, the window comes out a little small
// rather than cut.
constexpr QMargins kGuessedFrame(4, 40, 4, 4);

// QT_SCALE_FACTOR as the user set it (empty when unset), kept while the lab's own is in force.
std::optional<QByteArray>& userScaleFactor() {
    static std::optional<QByteArray> value;
    return value;
}

// The frame the desktop puts around the window, asked of a native window of the same kind that
// is never shown: the window itself stays without one until it is shown, and may yet be put in a
// fitting frame.
QMargins frameMargins(const QWidget& window) {
    if (!pageHost().framesWindows())
        return {};
    const QRect framed = window.frameGeometry();
    const QRect inner = window.geometry();
    if (window.isVisible() && framed != inner)
        return QMargins(inner.left() - framed.left(), inner.top() - framed.top(),
                        framed.right() - inner.right(), framed.bottom() - inner.bottom());
    QWindow probe;
    probe.setFlags(window.windowFlags());
    probe.create();
    const QMargins frame = probe.frameMargins();
    return frame.isNull() ? kGuessedFrame : frame;
}

// The room for the window itself in the available area of its screen, in logical pixels.
QSize roomForWindow(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size().shrunkBy(frameMargins(window));
}

// Gives the keys to the window's first control, the one Tab reaches first, as when the window is
// shown itself: a screen reader names it from the start.
void focusFirstControl(QWidget& window) {
    QWidget* first = window.nextInFocusChain();
    while (first != &window && !((first->focusPolicy() & Qt::TabFocus) &&
                                 first->isVisibleTo(&window) && first->isEnabled()))
        first = first->nextInFocusChain();
    if (first != &window)
        first->setFocus(Qt::TabFocusReason);
}

} // namespace

double fittingFactor(QSize available, QMargins frame, QSize window, double devicePixelRatio) {
    const double room = std::min(
        (available.width() - frame.left() - frame.right()) / (window.width() * devicePixelRatio),
        (available.height() - frame.top() - frame.bottom()) / (window.height() * devicePixelRatio));
    const double smallest = std::min(1.0, 1.0 / devicePixelRatio);
    // Rounded down to a thousandth: the factor goes through the environment as decimal text, and
    // a factor rounded up would leave the window a pixel too large.
    return std::clamp(std::floor(room * 1000) / 1000, smallest, 1.0);
}

bool scaleApplicationToFit(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return false;
    const double ratio = window.devicePixelRatioF();
    const auto inDevicePixels = [ratio](int logical) { return qRound(logical * ratio); };
    const QSize available = screen->availableGeometry().size();
    const QMargins frame = frameMargins(window);
    const double factor =
        fittingFactor(QSize(inDevicePixels(available.width()), inDevicePixels(available.height())),
                      QMargins(inDevicePixels(frame.left()), inDevicePixels(frame.top()),
                               inDevicePixels(frame.right()), inDevicePixels(frame.bottom())),
                      window.size(), ratio);
    if (factor >= 1)
        return false;
    userScaleFactor() = qgetenv("QT_SCALE_FACTOR");
    bool userFactorSet = false;
    const double userFactor = userScaleFactor()->toDouble(&userFactorSet);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((userFactorSet ? userFactor : 1.0) * factor));
    return true;
}

void restoreUserScaleFactor() {
    if (!userScaleFactor())
        return;
    if (userScaleFactor()->isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", *userScaleFactor());
    userScaleFactor().reset();
}

double shrinkingFactor(QSize room, QSize window) {
    const double fit =
        std::min(double(room.width()) / window.width(), double(room.height()) / window.height());
    // Rounded down to a thousandth, so that the drawn window is never a pixel too large.
    return std::clamp(std::floor(fit * 1000) / 1000, kLeastShrinkingFactor, 1.0);
}

FittingFrame::FittingFrame(QWidget& window) : m_window(window) {
    setWindowTitle(window.windowTitle());
    setWindowIcon(window.windowIcon());
    setFrameShape(QFrame::NoFrame);
    if (QAccessible::isActive())
        showWhole();
    else
        showShrunk();
    QAccessible::installActivationObserver(this);
    window.installEventFilter(this);
    fitToScreen();
}

void FittingFrame::showShrunk() {
    m_view = new QGraphicsView;
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window is drawn at its own size into a picture that is shrunk smoothly, so that its
    // thinnest lines and smallest texts stay visible, only softer.
    m_view->setRenderHints(QPainter::SmoothPixmapTransform);
    // A part of the window drawn smaller does not end on whole pixels: only a whole new picture
    // leaves no seams of the old one.
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    auto* scene = new QGraphicsScene(m_view);
    m_view->setScene(scene);
    m_proxy = scene->addWidget(&m_window);
    m_proxy->setPos(0, 0);
    m_proxy->setCacheMode(QGraphicsItem::ItemCoordinateCache);
    // The keys go to the window's first control, as when the window is shown itself.
    m_proxy->setFocusPolicy(Qt::StrongFocus);
    m_proxy->setFocus();
    focusFirstControl(m_window);
    m_view->installEventFilter(this);
    setWidget(m_view);
    setFocusProxy(m_view);
}

void FittingFrame::showWhole() {
    if (m_view != nullptr) {
        m_proxy->setWidget(nullptr);
        setFocusProxy(nullptr);
        delete takeWidget();
        m_view = nullptr;
        m_proxy = nullptr;
    }
    setWidget(&m_window);
    focusFirstControl(m_window);
}

double FittingFrame::factor() const { return m_view != nullptr ? m_view->transform().m11() : 1.0; }

// An assistive technology that starts after the frame has been shown gets the window itself.
void FittingFrame::accessibilityActiveChanged(bool active) {
    if (!active || m_view == nullptr)
        return;
    // Moving the window from the view into the frame hides it for a moment, which must not be
    // taken for the window closing itself.
    m_window.removeEventFilter(this);
    showWhole();
    m_window.installEventFilter(this);
    fitToScreen();
}

// As large as the window as it is shown, and its scroll bars where it still does not fit, as far
// as the available area has room for.
void FittingFrame::fitToScreen() {
    const QSize room = roomForWindow(*this);
    if (m_view != nullptr) {
        const QSize whole = m_window.size();
        const double factor = shrinkingFactor(room, whole);
        m_view->setTransform(QTransform::fromScale(factor, factor));
        m_view->setFixedSize(static_cast<int>(std::ceil(whole.width() * factor)),
                             static_cast<int>(std::ceil(whole.height() * factor)));
    }
    const QSize shown = widget()->size();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(
        std::min(room.width(), shown.width() + (shown.height() > room.height() ? scrollBar : 0)),
        std::min(room.height(), shown.height() + (shown.width() > room.width() ? scrollBar : 0)));
    if (const QScreen* screen = this->screen())
        move(framedWindowPosition(frameGeometry().size(), screen->availableGeometry()));
}

// Once the desktop has framed it, the frame is known and the size and place are set again.
bool FittingFrame::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    if (!m_fittedWithFrame && frameIsKnownAt(*this, *event)) {
        m_fittedWithFrame = true;
        fitToScreen();
    }
    return handled;
}

bool FittingFrame::eventFilter(QObject* watched, QEvent* event) {
    // The window closing itself ("Закрыть") closes the frame. The desktop hiding it, as it does
    // when the frame is minimised, does not: that hide is spontaneous.
    if (watched == &m_window && event->type() == QEvent::Hide && !event->spontaneous() &&
        isVisible())
        close();
    // Qt marks a window's focus as moved by the keyboard, for which styles draw the focus frame,
    // only in windows shown themselves: the window drawn smaller is marked here.
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            m_window.setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return QScrollArea::eventFilter(watched, event);
}

FittingFrame::~FittingFrame() {
    QAccessible::removeActivationObserver(this);
    m_window.removeEventFilter(this);
    if (m_proxy != nullptr)
        m_proxy->setWidget(nullptr);
    else
        takeWidget();
}

std::unique_ptr<FittingFrame> showFitted(QWidget& window) {
    const QSize room = roomForWindow(window);
    if (window.width() <= room.width() && window.height() <= room.height()) {
        window.show();
        return nullptr;
    }
    auto frame = std::make_unique<FittingFrame>(window);
    frame->show();
    return frame;
}
