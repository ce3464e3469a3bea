// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language/carried_fonts.h"

#include "shell/language_choice.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QResource>
#include <QWidget>
#include <algorithm>

namespace {

const QString kCarriedFonts = QStringLiteral(":/lab-fonts");

// The language whose fonts are taken after the lab's own.
QString& carriedLanguage() {
    static QString language = kSourceLanguage;
    return language;
}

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
// fonts of the carried language: whatever language the lab speaks, the desktop's face may lack its
// letters. Their size, and how text is hinted, stay the desktop's choice. Where the system has no
// fonts (a web page), nothing chose either: there the lab takes a Linux desktop's defaults,
// 9 points hinted lightly (Qt alone would not hint at all), so that the glyphs come out pixel for
// pixel as there.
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

} // namespace

void carryFontsFor(const QString& language) {
    carriedLanguage() = language;
    useCarriedFontForQtTexts();
}

QStringList carriedFamilies(const QString& layoutFamily) {
    addFontsIn(kCarriedFonts);
    QStringList families{layoutFamily == u"Arial" ? QStringLiteral(LAB_SANS_FAMILY)
                                                  : QStringLiteral(LAB_UI_FAMILY)};
    families += addFontsIn(kCarriedFonts + u'/' + carriedLanguage());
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
