// SPDX-License-Identifier: GPL-3.0-or-later
// Which of its languages the lab speaks: the one the command line names, else the first of the
// user's interface languages that the lab speaks, else the language of its sources; and how the
// window writes numbers in each. The languages are the table of languages (kLanguageTable); a web
// page chooses by the same rule.
#pragma once

#include "shared_values.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// The language of the texts in the sources, the table's first, spoken when no other fits.
inline const QString kSourceLanguage = QString::fromLatin1(kLanguages.front());

// The code of the lab's language that a language tag names ("de", "de-AT", "de_AT", "pt-BR"), or
// nothing when the lab does not speak it. A tag names a language by its first subtag, in the
// script that its script subtag names ("uz-Cyrl", "zh-Hant-TW") or, where it names none, the
// language's script here unless its region writes the language in another ("kk-CN"); a tag
// naming another script than the lab's for that language names none. Letter case is not read.
std::optional<QString> shippedLanguage(const QString& tag);

// The window's language for the user's interface languages, most wanted first (as
// QLocale::uiLanguages() lists them), and the value of --language when it was given: that
// value's language, or nothing when the lab does not speak it; without it, the first interface
// language the lab speaks, else the source language.
std::optional<QString> chooseLanguage(const QStringList& uiLanguages,
                                      const std::optional<QString>& option);

// The lab's language codes, comma separated, for the texts that list them.
QString languageCodes();

// The decimal sign with which the window writes and reads numbers in one of its languages: the
// one that language's schools write.
QChar decimalSignOf(const QString& language);

// Where the lab's translation into a language is among the resources (none for the source
// language).
QString translationResource(const QString& language);

// The file name, without ".qm", of Qt's own translation into a language of the lab, or an empty
// text where Qt has none.
QString qtTranslationOf(const QString& language);
