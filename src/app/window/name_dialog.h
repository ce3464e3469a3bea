// SPDX-License-Identifier: GPL-3.0-or-later
// The question a task asks once at its start where no one named the student: the student's name,
// from which the unknown medium is drawn. It refuses a name that leaves nothing (only blanks) or
// is too long. It waits for its answer without a loop of its own, as a web page needs: open()
// shows it over the window, which it blocks, and accepted() or rejected() tells the answer.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class StudentNameDialog : public QDialog {
    Q_OBJECT

public:
    StudentNameDialog(const QString& taskCode, QWidget* window);

    // The identity the name typed gives (studentIdentity), once the student has started.
    QString identity() const;

    QLabel* prompt;
    QLineEdit* nameEdit;
    QPushButton* startButton;
    QPushButton* quitButton;
};
