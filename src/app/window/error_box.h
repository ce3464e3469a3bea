// SPDX-License-Identifier: GPL-3.0-or-later
// The modal error box. A message too long for the screen, such as one quoting a very long text
// the student typed, is shown whole in a scrolling area, so that the box never grows past the
// screen's available area and its OK button stays in reach.
#pragma once

#include <QMessageBox>

class ErrorBox : public QMessageBox {
    Q_OBJECT

public:
    // A critical message box with an OK button, its text shown as it stands, never as markup.
    ErrorBox(const QString& caption, const QString& text, QWidget* owner);
};
