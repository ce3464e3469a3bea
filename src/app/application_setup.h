// SPDX-License-Identifier: GPL-3.0-or-later
// What the application object needs before the window is made: the name the desktop knows the
// program by, and Qt's own texts (context menus, standard buttons) in Russian.
#pragma once

#include "shared_values.h"

#include <QString>

// The desktop entry's name without ".desktop": docks match the window to its launcher by it.
inline const QString kDesktopFileName = QString::fromLatin1(kAppId);

// Call once, after the application object exists.
void setUpApplication();
