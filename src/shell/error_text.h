// SPDX-License-Identifier: GPL-3.0-or-later
// The caption and the text of the error box, made from the program file and the error's
// message: plain text work that needs no widgets.
#pragma once

#include <QString>

// The caption of the error box: the program file's name without its folder and without
// everything from its first ".", every letter after the first in lower case.
QString applicationTitle(const QString& programPath);

// The message as the box shows it: a full stop is added when the last character sorts after
// "." (a message ending in a letter or digit gets one, one ending in "." or "!" does not).
QString errorBoxText(const QString& message);

// The message as the box lays it out: in a run of over 40 characters without a blank, such as a
// long text the student typed, a zero-width space after each character lets the box wrap it
// anywhere instead of cutting it off at its edge. Shorter runs are left whole.
QString wrappableText(const QString& message);
