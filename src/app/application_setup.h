// SPDX-License-Identifier: GPL-3.0-or-later
// What the application object needs before the window is made: the name the desktop knows the
// program by, the fonts the lab carries, and the window's language: its texts, Qt's own texts
// (context menus, standard buttons), its pictures with words and the fonts it needs. Then what
// joins the window to its page host.
#pragma once

#include "shared_values.h"
#include "shell/language_choice.h"

#include <QString>
#include <QStringList>

class QWidget;

class PageHost;
class TForm1;

// The desktop entry's name without ".desktop": docks match the window to its launcher by it.
inline const QString kDesktopFileName = QString::fromLatin1(kAppId);

// Call once, after the application object exists, with the window's language (a code of
// kLanguages).
void setUpApplication(const QString& language = kSourceLanguage);

// Makes the windows made from now on speak a language of the lab: the lab's texts and Qt's from
// their translations, the pictures with words in that language where it has its own, the fonts
// it carries for letters the lab's fonts lack. Qt's own texts take the lab's fonts. A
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

// The families the lab draws a text in that a layout sets in `layoutFamily`: the carried font
// that stands for it (Liberation Sans for "Arial", DejaVu Sans for any other face), then the
// fonts the windows' language carries for letters those lack, if any.
QStringList carriedFamilies(const QString& layoutFamily);

// Gives the fonts a window's layout sets on it and its widgets the families the lab carries for
// them, so that no font of the system's, nor a fallback, draws a letter of their texts, hinted
// only up and down: the layout is made for the letters' own widths, which a desktop's full
// hinting (Windows', or a Linux desktop's so set) rounds wider until a label cuts its text off.
void useCarriedFonts(QWidget& window);
