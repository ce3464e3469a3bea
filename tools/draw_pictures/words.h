// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the pictures with text, one file per language in words/, embedded in the program:
// the title artwork's two lines and the procedure page's heading and rich text.
#pragma once

#include "shared_values.h"

#include <QString>
#include <QStringList>

// The language the lab is written in, the first of the table of languages: its pictures are the
// window's own, and the title's letters in every language take the size of its lines.
inline const QString kSourceLanguage = QString::fromLatin1(kLanguages.front());

struct PictureWords {
    QString language; // its code, the name of its file: "ru", "en", ...
    QStringList titleLines;
    QString heading;
    QString aboveFormula; // rich text above the law of refraction
    QString belowFormula; // and below it
    QString sine;         // the sine's name in the law of refraction: "sin", "sen", ...
};

// The codes of every language of the lab, the source language first: each has its words.
QStringList pictureLanguages();

// Stops the program if the language's file is missing or not in the expected form.
PictureWords readPictureWords(const QString& language);
