// SPDX-License-Identifier: GPL-3.0-or-later
// Which of its languages the lab speaks: the one the command line names, else the first of the
// user's interface languages that the lab speaks, else Russian, the language of its sources; and
// how the window writes numbers in each.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// The language of the texts in the sources, spoken when no other fits.
inline const QString kSourceLanguage = QStringLiteral("ru");

// The code of the lab's language that a language tag names ("de", "de-AT", "de_AT", "pt-BR"), or
// nothing when the lab does not speak it. A tag that names another script than the lab's for
// that language, such as "uz-Cyrl" (the lab's Uzbek is in Latin letters), names none.
std::optional<QString> shippedLanguage(const QString& tag);

// The window's language for the user's interface languages, most wanted first (as
// QLocale::uiLanguages() lists them), and the value of --language when it was given: that
// value's language, or nothing when the lab does not speak it; without it, the first interface
// language the lab speaks, else Russian.
std::optional<QString> chooseLanguage(const QStringList& uiLanguages,
                                      const std::optional<QString>& option);

// The lab's language codes, comma separated, for the texts that list them.
QString languageCodes();

// The decimal sign with which the window writes and reads numbers in one of its languages: the
// one that language's schools write.
QChar decimalSignOf(const QString& language);

// Where the lab's translation into a language is among the resources (none for Russian).
QString translationResource(const QString& language);
