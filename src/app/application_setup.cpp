// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplication() {
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    // Russian whatever the system's locale: the whole window is Russian. Without the
    // translation installed Qt's texts stay English, which is all that is lost.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
