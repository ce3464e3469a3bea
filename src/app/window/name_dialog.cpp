// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/name_dialog.h"

#include "app/language/carried_fonts.h"
#include "worksheet/task.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDialogWidth = 440;

} // namespace

StudentNameDialog::StudentNameDialog(const QString& taskCode, QWidget* window)
    : QDialog(window),
      //: The question at the start of a task where no one named the student: a few lines of a
      //: box 440 pixels wide.
      prompt(new QLabel(tr("Введите свои имя и фамилию. По ним лаборатория выберет неизвестную "
                           "среду вашего задания; их увидит и учитель."),
                        this)),
      nameEdit(new QLineEdit(this)),
      //: The button that starts the task with the name typed.
      startButton(new QPushButton(tr("Начать"), this)),
      //: The button that ends the lab without starting the task.
      quitButton(new QPushButton(tr("Выйти"), this)) {
    //: The title of the box that asks the student's name; %1 is the task's code.
    setWindowTitle(tr("Задание %1").arg(taskCode));
    setWindowModality(Qt::WindowModal);
    // The window's own colours, whatever the desktop's theme, as on the window.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(QFont(QStringLiteral("Arial"), 12));
    prompt->setWordWrap(true);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setBuddy(nameEdit);
    //: Screen readers' name of the field for the student's name.
    nameEdit->setAccessibleName(tr("Имя и фамилия"));
    nameEdit->setMaxLength(kMaxIdentityLength);
    startButton->setDefault(true);
    startButton->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startButton);
    buttons->addWidget(quitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(nameEdit);
    layout->addLayout(buttons);
    setFixedWidth(kDialogWidth);
    useCarriedFonts(*this);

    connect(nameEdit, &QLineEdit::textChanged, this, [this] {
        startButton->setEnabled(studentIdentity(nameEdit->text(), IdentityKind::Name).has_value());
    });
    connect(startButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString StudentNameDialog::identity() const {
    return studentIdentity(nameEdit->text(), IdentityKind::Name).value_or(QString());
}
