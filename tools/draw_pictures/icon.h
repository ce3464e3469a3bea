// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon beyond its picture: the sizes a desktop's icon theme asks for, the icon drawn at
// any of them, and the .ico file of the Windows package.
#pragma once

#include <QByteArray>
#include <QImage>
#include <array>

// The sides in pixels of the icons in hicolor/, one file "<side>x<side>.png" each.
inline constexpr std::array kDesktopIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

QImage drawIconOfSide(int side);

// An ICO file with one 24-bit image and an all-zero 1-bit mask: fully opaque everywhere, and
// readable by every version of Windows without a PNG payload.
QByteArray icoFile(const QImage& picture);
