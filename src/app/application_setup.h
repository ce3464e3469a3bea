// SPDX-License-Identifier: GPL-3.0-or-later
// What the application object needs before the window is made: the name the desktop knows the
// program by, the fonts a web page carries, and the window's language: its texts, Qt's own texts
// (context menus, standard buttons) and its pictures with words. Then what joins the window to
// its page host.
#pragma once

#include "shared_values.h"
#include "shell/language_choice.h"

#include <QString>

class PageHost;
class TForm1;

// The desktop entry's name without ".desktop": docks match the window to its launcher by it.
inline const QString kDesktopFileName = QString::fromLatin1(kAppId);

// Call once, after the application object exists, with the window's language (a code of
// kLanguages).
void setUpApplication(const QString& language = kSourceLanguage);

// Makes the windows made from now on speak a language of the lab: the lab's texts and Qt's from
// their translations, the pictures with words in that language where it has its own. A
// language whose translation is missing (in a web page, one whose language pack was not
// written) leaves the lab in Russian, and the answer is false.
bool useLanguage(const QString& language);

// The language the windows speak: Russian until useLanguage chose another.
QString windowLanguage();

// The resource path of a picture of the window ("title.png") in the window's language: the
// language's own drawing where it has one, else the Russian one.
QString languagePicture(const QString& fileName);

// Shows the work the host kept in the window, and from then on tells the host of each answer
// check in the window and of the end of the lab, when the application's last window has closed.
void connectToPageHost(TForm1& form, PageHost& host);
