// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the lab draws every text with, whatever fonts the system has or lacks: its own two
// faces, which stand for the faces its layouts name, and the fonts a language carries for the
// letters those lack. They are embedded among the resources (a web page registers a language's
// with its pack) and added to the application's fonts on first use.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// From now on the lab's own fonts are followed by those that `language` (a code of kLanguages)
// carries: in the windows made from now on, and at once in Qt's own texts (the error box, the
// edits' menus), since the desktop's face may lack the language's letters.
void carryFontsFor(const QString& language);

// The families the lab draws a text in that a layout sets in `layoutFamily`: the carried font
// that stands for it (Liberation Sans for "Arial", DejaVu Sans for any other face), then the
// fonts the language carries for letters those lack, if any.
QStringList carriedFamilies(const QString& layoutFamily);

// Gives the fonts a window's layout sets on it and its widgets the families the lab carries for
// them, so that no font of the system's, nor a fallback, draws a letter of their texts, hinted
// only up and down: the layout is made for the letters' own widths, which a desktop's full
// hinting (Windows', or a Linux desktop's so set) rounds wider until a label cuts its text off.
void useCarriedFonts(QWidget& window);
