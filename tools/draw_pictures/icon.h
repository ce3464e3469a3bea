// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon beyond its picture: the sizes a desktop's icon theme asks for, the icon drawn at
// any of them, and the .ico file of the Windows package.
#pragma once

// kDesktopIconSizes: the sides in pixels of the icons in hicolor/, one file "<side>x<side>.png"
// each, kept with the installation's list of them; kWebIconSizes: those of the icons in web/,
// "icon-<side>.png", for the web page's manifest.
#include "shared_values.h"

#include <QByteArray>
#include <QImage>

QImage drawIconOfSide(int side);

// An ICO file with one 24-bit image and an all-zero 1-bit mask: fully opaque everywhere, and
// readable by every version of Windows without a PNG payload.
QByteArray icoFile(const QImage& picture);
