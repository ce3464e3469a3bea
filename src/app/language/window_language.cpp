// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language/window_language.h"

#include "app/language/carried_fonts.h"
#include "app/platform/page_host.h"
#include "shell/language_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

struct Language {
    QString code = kSourceLanguage;
    // Installed in the application while the language is used.
    std::unique_ptr<QTranslator> labTexts;
    std::unique_ptr<QTranslator> qtTexts;
};

Language& usedLanguage() {
    static Language language;
    return language;
}

// Qt's own texts in a language, where Qt has them (the table of languages names the file):
// where Qt keeps its translations, or, for the Windows package, in a folder beside the program,
// or, in a web page, among the program's resources. Without them Qt's texts stay English, which
// is all that is lost.
std::unique_ptr<QTranslator> qtTranslation(const QString& language) {
    const QString file = qtTranslationOf(language);
    if (file.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QStringLiteral(":/translations")})
        if (translator->load(file, folder))
            return translator;
    return nullptr;
}

} // namespace

bool useLanguage(const QString& language) {
    Language& used = usedLanguage();
    for (QTranslator* translator : {used.labTexts.get(), used.qtTexts.get()})
        if (translator != nullptr)
            QCoreApplication::removeTranslator(translator);
    used = Language();

    pageHost().provideLanguage(language);
    std::unique_ptr<QTranslator> labTexts;
    if (language != kSourceLanguage) {
        labTexts = std::make_unique<QTranslator>();
        if (!labTexts->load(translationResource(language))) {
            useLanguage(kSourceLanguage);
            return false;
        }
    }
    used.code = language;
    used.labTexts = std::move(labTexts);
    used.qtTexts = qtTranslation(language);
    for (QTranslator* translator : {used.labTexts.get(), used.qtTexts.get()})
        if (translator != nullptr)
            QCoreApplication::installTranslator(translator);
    carryFontsFor(language);
    return true;
}

QString windowLanguage() { return usedLanguage().code; }

QString languagePicture(const QString& fileName) {
    const QString own = QStringLiteral(":/pictures/i18n/%1/%2").arg(windowLanguage(), fileName);
    return QFileInfo::exists(own) ? own : QStringLiteral(":/pictures/") + fileName;
}
