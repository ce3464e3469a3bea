// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplication() {
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    // Russian whatever the system's locale: the whole window is Russian. Qt's translations are
    // where Qt keeps them, or, for the Windows package, in a folder beside the program. Without
    // them Qt's texts stay English, which is all that is lost.
    auto* translator = new QTranslator(qApp);
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}
