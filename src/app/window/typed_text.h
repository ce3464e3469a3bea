// SPDX-License-Identifier: GPL-3.0-or-later
// What a key press types into an edit, as the worksheet's key filter sees it.
#pragma once

#include <QString>
#include <Qt>
#include <optional>

// Nothing (std::nullopt) for keys that type no character and keep their usual effect in the
// edit: Delete, the arrows, Home, End, Tab, Insert. An empty text for chords with Ctrl or Alt
// that type nothing and do nothing in the edit either, as in an edit of the classic Windows
// desktop, whose conventions the window keeps. Otherwise the characters typed: a control character
// for Backspace (8), Ctrl+Backspace (127), Enter (13), Escape (27) and Ctrl with a letter (Ctrl+A
// is 1, Ctrl+H is 8, a backspace), else the key's own text, which may hold several characters, or
// one beyond the BMP in two UTF-16 units.
std::optional<QString> typedText(int key, Qt::KeyboardModifiers modifiers, const QString& text);
