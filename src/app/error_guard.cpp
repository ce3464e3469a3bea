// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/error_guard.h"

#include <QCoreApplication>
#include <QMessageBox>

ErrorGuard::ErrorGuard(QWidget* owner)
    : m_reporter([owner](const QString& caption, const QString& text) {
// The message may quote anything the student typed: shown as it stands, never as markup.
#ifdef Q_OS_WASM
          // A web page has no nested event loop to wait in: the box is modal to the window and
          // closes itself, and the handler that failed has already ended when it is answered.
          auto* box = new QMessageBox(QMessageBox::Critical, caption, wrappableText(text),
                                      QMessageBox::Ok, owner);
          box->setAttribute(Qt::WA_DeleteOnClose);
          box->setTextFormat(Qt::PlainText);
          box->open();
#else
          QMessageBox box(QMessageBox::Critical, caption, wrappableText(text), QMessageBox::Ok,
                          owner);
          box.setTextFormat(Qt::PlainText);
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
