#include "error_guard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString applicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

ErrorGuard::ErrorGuard(QWidget* owner)
    : m_reporter([owner](const QString& caption, const QString& text) {
          QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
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
