// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include "app/mainUnit.h"
#include "app/page_host.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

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

void setUpApplication(const QString& language) {
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    addCarriedFonts();
    if (!useLanguage(language))
        qWarning("The lab's translation into %s is missing: it speaks Russian",
                 qPrintable(language));
}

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
    return true;
}

QString windowLanguage() { return usedLanguage().code; }

QString languagePicture(const QString& fileName) {
    const QString own = QStringLiteral(":/pictures/i18n/%1/%2").arg(windowLanguage(), fileName);
    return QFileInfo::exists(own) ? own : QStringLiteral(":/pictures/") + fileName;
}

void connectToPageHost(TForm1& form, PageHost& host) {
    if (const std::optional<Work> work = host.keptWork())
        form.showWork(*work);
    QObject::connect(&form, &TForm1::answerChecked, &form,
                     [&host](const CheckRecord& record) { host.answerChecked(record); });
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &form,
                     [&host] { host.labFinished(); });
}
