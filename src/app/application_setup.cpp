// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_setup.h"

#include "app/mainUnit.h"
#include "app/page_host.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace {

const QString kCarriedFonts = QStringLiteral(":/lab-fonts");

// The carried fonts added so far, by the resource folder they are in, with their families.
QHash<QString, QStringList>& addedFonts() {
    static QHash<QString, QStringList> added;
    return added;
}

// Adds the fonts carried in a resource folder to the application's, once, and returns their
// families. A folder that holds none yet (a language pack not registered) is looked at again.
QStringList addFontsIn(const QString& folder) {
    QHash<QString, QStringList>& added = addedFonts();
    if (const auto known = added.constFind(folder); known != added.cend())
        return *known;
    const QDir carried(folder);
    const QStringList files = carried.entryList(QDir::Files);
    QStringList families;
    for (const QString& file : files) {
        // A font stored uncompressed is read where it lies, not copied.
        const QResource font(carried.filePath(file));
        const QByteArray data =
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                          qsizetype(font.size()))
                : font.uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
        if (id < 0)
            qWarning("The carried font %s cannot be read", qPrintable(carried.filePath(file)));
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    if (!files.isEmpty())
        added.insert(folder, families);
    return families;
}

// Whether the system has fonts of its own: Qt sets its texts in a face of the system's, not in
// one the lab carries, on which it falls back where there is no other. A web page has none. Asked
// first before the lab sets the application's font.
bool systemHasFonts() {
    static const bool hasFonts = [] {
        addFontsIn(kCarriedFonts);
        const QString face = QFontInfo(QGuiApplication::font()).family();
        const auto& added = addedFonts();
        return std::none_of(added.cbegin(), added.cend(),
                            [&](const QStringList& families) { return families.contains(face); });
    }();
    return hasFonts;
}

// Qt's own texts (the error box, the edits' menus) take the carried DejaVu Sans too, with the
// fonts of the window's language: whatever language the lab speaks, the desktop's face may lack
// its letters. Their size, and how text is hinted, stay the desktop's choice. Where the system
// has no fonts (a web page), nothing chose either: there the lab takes a Linux desktop's
// defaults, 9 points hinted lightly (Qt alone would not hint at all), so that the glyphs come out
// pixel for pixel as there.
void useCarriedFontForQtTexts() {
    const bool ownFonts = systemHasFonts();
    QFont font = QGuiApplication::font();
    font.setFamilies(carriedFamilies(QString()));
    if (!ownFonts) {
        font.setPointSize(9);
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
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
    useCarriedFontForQtTexts();
    return true;
}

QString windowLanguage() { return usedLanguage().code; }

QString languagePicture(const QString& fileName) {
    const QString own = QStringLiteral(":/pictures/i18n/%1/%2").arg(windowLanguage(), fileName);
    return QFileInfo::exists(own) ? own : QStringLiteral(":/pictures/") + fileName;
}

void connectToPageHost(TForm1& form, PageHost& host) {
    QGuiApplication::setQuitOnLastWindowClosed(host.endsProgramWithWindow());
    if (const std::optional<Work> work = host.keptWork())
        form.showWork(*work);
    QObject::connect(&form, &TForm1::answerChecked, &form,
                     [&host](const CheckRecord& record) { host.answerChecked(record); });
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &form,
                     [&host] { host.labFinished(); });
}

QStringList carriedFamilies(const QString& layoutFamily) {
    addFontsIn(kCarriedFonts);
    QStringList families{layoutFamily == u"Arial" ? QStringLiteral(LAB_SANS_FAMILY)
                                                  : QStringLiteral(LAB_UI_FAMILY)};
    families += addFontsIn(kCarriedFonts + u'/' + windowLanguage());
    return families;
}

void useCarriedFonts(QWidget& window) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        font.setFamilies(carriedFamilies(font.family()));
        font.setHintingPreference(QFont::PreferVerticalHinting);
        widget->setFont(font);
    }
}
