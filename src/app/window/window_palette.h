// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own colours, those of the classic Windows desktop the layout was made for, so
// that no desktop theme, light or dark, changes what a student sees.
#pragma once

#include <QPalette>

// The face of buttons and of the labels drawn like them.
inline const QColor kButtonFace(240, 240, 240);

// Every role of every colour group set: white window and edits, black texts, button face, grey
// disabled texts, blue selection, pale yellow tool tips.
QPalette classicPalette();
