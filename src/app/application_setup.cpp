// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the system has no fonts of its own (in a web page), the program carries the ones its
// window is drawn with on a Linux desktop, names them for the families the layout asks for, and
// hints them lightly as a Linux desktop does by default (Qt alone would not hint them at all), so
// that the glyphs come out pixel for pixel as there. Texts in no font of the layout's, such as the
// error box's, take a Linux desktop's default font too: 9-point DejaVu Sans.
void addCarriedFonts() {
    const QDir carried(QStringLiteral(":/lab-fonts"));
    const QStringList files = carried.entryList(QDir::Files);
    if (files.isEmpty())
        return;
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(carried.filePath(file));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
}

} // namespace

void setUpApplication() {
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    addCarriedFonts();
    // Russian whatever the system's locale: the whole window is Russian. Qt's translations are
    // where Qt keeps them, or, for the Windows package, in a folder beside the program, or, in a
    // web page, among the program's resources. Without them Qt's texts stay English, which is
    // all that is lost.
    auto* translator = new QTranslator(qApp);
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QStringLiteral(":/translations")}) {
        if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}
