// SPDX-License-Identifier: GPL-3.0-or-later
// What the application does around its window: before the window is made, the name the desktop
// knows the program by and the window's language; once it is made, what joins it to its page
// host.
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

// Starts the task the host names, if any, shows the work the host kept in the window, and from
// then on tells the host of each answer check in the window, of the progress in a task, and of
// the end of the lab, when the application's last window has closed; the host prints the record
// of a task the window asks it to.
void connectToPageHost(TForm1& form, PageHost& host);
