// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language_choice.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The subtags of a language tag that choose a language; Qt's QLocale would drop a script it has
// no locale for (there is no "kk-Latn"), so the tag is read here.
struct TagParts {
    QString language;
    QString script; // empty where the tag names none
    QString region; // likewise
};

std::optional<TagParts> partsOf(const QString& tag) {
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    static const QRegularExpression letters(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z]+")));
    static const QRegularExpression regionCode(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z]{2}|[0-9]{3}")));
    const QStringList subtags = tag.split(separator);
    const QString& language = subtags.front();
    if (language.size() < 2 || language.size() > 3 || !letters.match(language).hasMatch())
        return std::nullopt;
    TagParts parts{language.toLower(), {}, {}};
    qsizetype next = 1;
    if (next < subtags.size() && subtags[next].size() == 4 &&
        letters.match(subtags[next]).hasMatch())
        parts.script = subtags[next++].toLower();
    if (next < subtags.size() && regionCode.match(subtags[next]).hasMatch())
        parts.region = subtags[next].toUpper();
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
