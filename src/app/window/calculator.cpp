// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/calculator.h"

#include <QtGlobal>

// Where no program can be started, as in a web page, the button does what it does on a computer
// without a calculator: nothing.
#if QT_CONFIG(process)
#include "shared_values.h"

#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <QDir>
#endif

void launchCalculator() {
#ifdef Q_OS_WIN
    // The system calculator by its full path, so that no other calc.exe can stand in for it.
    const QString systemRoot = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    QProcess::startDetached(QDir(systemRoot).filePath(QStringLiteral("System32/calc.exe")), {});
#else
    for (const char* name : kCalculatorPrograms) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {});
            return;
        }
    }
#endif
}
#else
void launchCalculator() {}
#endif
