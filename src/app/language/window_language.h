// SPDX-License-Identifier: GPL-3.0-or-later
// The language the lab's windows speak: its texts and Qt's own (context menus, standard
// buttons) from their translations, its pictures with words, the fonts it carries. The windows
// made after the language is chosen speak it; Russian, the language of the sources, until then.
#pragma once

#include <QString>

// Makes the windows made from now on speak a language of the lab (a code of kLanguages): the
// lab's texts and Qt's from their translations, the pictures with words in that language where
// it has its own, the fonts it carries for letters the lab's fonts lack. Qt's own texts take the
// lab's fonts. A language whose translation is missing (in a web page, one whose language pack
// was not written) leaves the lab in Russian, and the answer is false.
bool useLanguage(const QString& language);

// The language the windows speak: Russian until useLanguage chose another.
QString windowLanguage();

// The resource path of a picture of the window ("title.png") in the window's language: the
// language's own drawing where it has one, else the Russian one.
QString languagePicture(const QString& fileName);
