// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language_choice.h"

#include <algorithm>

namespace {

// The subtags of a language tag that choose a language; Qt's QLocale would drop a script it has
// no locale for (there is no "kk-Latn"), so the tag is read here.
struct TagParts {
    QString language;
    QString script; // empty where the tag names none
    QString region; // likewise
};

bool isLetters(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

bool isDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The subtags are split at "-" or "_" and told apart by their lengths and characters: a language
// of two or three letters, a script of four, a region of two letters or three digits.
std::optional<TagParts> partsOf(const QString& tag) {
    const QStringList subtags = QString(tag).replace(u'_', u'-').split(u'-');
    const QString& language = subtags.front();
    if (language.size() < 2 || language.size() > 3 || !isLetters(language))
        return std::nullopt;
    TagParts parts{language.toLower(), {}, {}};
    qsizetype next = 1;
    if (next < subtags.size() && subtags[next].size() == 4 && isLetters(subtags[next]))
        parts.script = subtags[next++].toLower();
    if (next < subtags.size()) {
        const QString& region = subtags[next];
        if ((region.size() == 2 && isLetters(region)) || (region.size() == 3 && isDigits(region)))
            parts.region = region.toUpper();
    }
    return parts;
}

// Whether a tag names the language of a row: its language in the row's script, which the tag
// names or, naming none, leaves to its region.
bool names(const TagParts& tag, const LanguageRow& row) {
    const QString code = QString::fromLatin1(row.code);
    if (tag.language != code.section(u'_', 0, 0))
        return false;
    if (!tag.script.isEmpty())
        return tag.script == QString::fromLatin1(row.script).toLower();
    return tag.region.isEmpty() ||
           !QString::fromLatin1(row.otherScriptRegions).split(u',').contains(tag.region);
}

const LanguageRow* rowOf(const QString& language) {
    const auto row =
        std::find_if(kLanguageTable.begin(), kLanguageTable.end(),
                     [&](const LanguageRow& row) { return language == QLatin1String(row.code); });
    return row == kLanguageTable.end() ? nullptr : &*row;
}

} // namespace

std::optional<QString> shippedLanguage(const QString& tag) {
    const std::optional<TagParts> parts = partsOf(tag);
    if (!parts)
        return std::nullopt;
    for (const LanguageRow& row : kLanguageTable)
        if (names(*parts, row))
            return QString::fromLatin1(row.code);
    return std::nullopt;
}

std::optional<QString> chooseLanguage(const QStringList& uiLanguages,
                                      const std::optional<QString>& option) {
    if (option)
        return shippedLanguage(*option);
    for (const QString& tag : uiLanguages)
        if (const std::optional<QString> language = shippedLanguage(tag))
            return language;
    return kSourceLanguage;
}

QString languageCodes() {
    QStringList codes;
    for (const char* code : kLanguages)
        codes.append(QLatin1String(code));
    return codes.join(QStringLiteral(", "));
}

// A language the lab does not speak writes numbers as the language of its sources does.
QChar decimalSignOf(const QString& language) {
    const LanguageRow* row = rowOf(language);
    return QLatin1Char(row != nullptr ? row->decimalSign : kLanguageTable.front().decimalSign);
}

QString translationResource(const QString& language) {
    return QStringLiteral(":/i18n/refraction_%1.qm").arg(language);
}

QString qtTranslationOf(const QString& language) {
    const LanguageRow* row = rowOf(language);
    return row == nullptr ? QString() : QString::fromLatin1(row->qtTexts);
}
