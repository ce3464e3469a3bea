// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language_choice.h"

#include "shared_values.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace {

// The languages whose schools write a decimal point; the schools of the others, Spain's too,
// write a comma.
constexpr std::array kDecimalPointLanguages{"en"};

} // namespace

std::optional<QString> shippedLanguage(const QString& tag) {
    const QLocale locale(tag);
    const QString code = QLocale::languageToCode(locale.language());
    const bool shipped = std::any_of(kLanguages.begin(), kLanguages.end(), [&](const char* known) {
        return code == QLatin1String(known);
    });
    if (!shipped || locale.script() != QLocale(code).script())
        return std::nullopt;
    return code;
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

QChar decimalSignOf(const QString& language) {
    const bool point =
        std::any_of(kDecimalPointLanguages.begin(), kDecimalPointLanguages.end(),
                    [&](const char* code) { return language == QLatin1String(code); });
    return point ? u'.' : u',';
}

QString translationResource(const QString& language) {
    return QStringLiteral(":/i18n/refraction_%1.qm").arg(language);
}
