// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/error_guard.h"

#include "app/window/error_box.h"

#include <QCoreApplication>

namespace {

// Keeps the mouse away from every window but the box while it is open, gives the box the keys,
// and makes it the active window again whenever another one was made active. Qt 6.4's web
// platform has modality of its own, but calls itself without end when a window under a modal box
// is clicked, until the page's stack runs out.
class InputOnlyForBox : public QObject {
public:
    explicit InputOnlyForBox(QWidget& box) : QObject(&box), m_box(box) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_box && event->type() == QEvent::WindowDeactivate) {
            QMetaObject::invokeMethod(
                &m_box,
                [this] {
                    m_box.raise();
                    m_box.activateWindow();
                },
                Qt::QueuedConnection);
            return false;
        }
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() == &m_box)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            QWidget* focused = m_box.focusWidget();
            QCoreApplication::sendEvent(focused != nullptr ? focused : &m_box, event);
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    QWidget& m_box;
};

} // namespace

ErrorGuard::ErrorGuard(QWidget* owner)
    : m_reporter(boxReporter(owner, pageHost().errorBoxWait())) {}

ErrorGuard::Reporter ErrorGuard::boxReporter(QWidget* owner, ErrorBoxWait wait) {
    if (wait == ErrorBoxWait::OwnLoop) {
        return [owner](const QString& caption, const QString& text) {
            ErrorBox box(caption, wrappableText(text), owner);
            box.exec();
        };
    }
    return [owner](const QString& caption, const QString& text) {
        // The box deletes itself once answered. It is made visible rather than shown: a platform
        // that shows every window full-screen, as a web page's does, would show it so.
        auto* box = new ErrorBox(caption, wrappableText(text), owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        new InputOnlyForBox(*box);
        box->setVisible(true);
        box->activateWindow();
    };
}

void ErrorGuard::report(const QString& message) noexcept {
    try {
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        if (m_onMouseLost)
            m_onMouseLost();
        m_reporter(applicationTitle(QCoreApplication::applicationFilePath()),
                   errorBoxText(message));
    } catch (...) {
        // Nothing sensible is left to show; the event loop goes on.
    }
}
