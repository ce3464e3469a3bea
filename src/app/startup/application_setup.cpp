// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/application_setup.h"

#include "app/language/window_language.h"
#include "app/platform/page_host.h"
#include "app/window/mainUnit.h"

#include <QGuiApplication>

void setUpApplication(const QString& language) {
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    if (!useLanguage(language))
        qWarning("The lab's translation into %s is missing: it speaks Russian",
                 qPrintable(language));
}

void connectToPageHost(TForm1& form, PageHost& host) {
    QGuiApplication::setQuitOnLastWindowClosed(host.endsProgramWithWindow());
    // The task first: the work kept cannot move the unknown medium's slider then.
    form.startTask(host.taskLaunch(), host.printsRecords());
    if (const std::optional<Work> work = host.keptWork())
        form.showWork(*work);
    QObject::connect(&form, &TForm1::answerChecked, &form,
                     [&host](const CheckRecord& record) { host.answerChecked(record); });
    QObject::connect(&form, &TForm1::taskProgressed, &form,
                     [&host](const TaskProgress& progress) { host.taskProgressed(progress); });
    QObject::connect(
        &form, &TForm1::recordToPrint, &form,
        [&host, &form](const QTextDocument& record) { host.printRecord(record, &form); });
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &form,
                     [&host] { host.labFinished(); });
}
