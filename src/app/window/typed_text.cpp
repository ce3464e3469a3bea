// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/typed_text.h"

std::optional<QString> typedText(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Ctrl and Alt together are AltGr on some keyboards, which types characters.
    const bool control =
        modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    const bool alt =
        modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Backspace:
        return QString(QChar(control ? 127 : 8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    if (text.isEmpty())
        return std::nullopt;
    if (control || alt)
        return QString();
    return text;
}
