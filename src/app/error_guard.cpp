// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/error_guard.h"

#include "app/error_box.h"

#include <QCoreApplication>

ErrorGuard::ErrorGuard(QWidget* owner)
    : m_reporter([owner](const QString& caption, const QString& text) {
          ErrorBox box(caption, wrappableText(text), owner);
          box.exec();
      }) {}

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
