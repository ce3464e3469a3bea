// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/error_guard.h"

#include "app/error_box.h"

#include <QCoreApplication>

ErrorGuard::ErrorGuard(QWidget* owner)
    : m_reporter([owner](const QString& caption, const QString& text) {
#ifdef Q_OS_WASM
          // A web page has no nested event loop to wait in: the box is modal to the window and
          // deletes itself, and the handler that failed has already ended when it is answered.
          auto* box = new ErrorBox(caption, wrappableText(text), owner);
          box->setAttribute(Qt::WA_DeleteOnClose);
          box->setWindowModality(Qt::WindowModal);
          box->open();
#else
          ErrorBox box(caption, wrappableText(text), owner);
          box.exec();
#endif
      }) {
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
