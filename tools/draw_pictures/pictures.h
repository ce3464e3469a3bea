// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the lab window, one function each, drawn at a scale of 1 or 2: at 2 the same
// drawing, in the picture's own coordinates, on twice as many pixels each way. The geometry other
// code relies on (disk centre, lamp centre, block edges, thumb tip, scale marks, glyph ink boxes)
// is kept in named constants, in the coordinates of the scale 1, and holds at 2 in doubled
// coordinates; the rest is artwork. The pictures with words are drawn in the language of the
// words given.
#pragma once

#include "words.h"

#include <QImage>

QImage drawDisk(int scale);
QImage drawLamp(int scale);
QImage drawUpperBlock(int scale);
QImage drawLowerBlock(int scale);
QImage drawThumb(int scale);
QImage drawAngleScale(int scale);
QImage drawIndexScale(int scale);
QImage drawGlyphAlpha(int scale);
QImage drawGlyphBeta(int scale);
QImage drawTitle(const PictureWords& words, const PictureWords& source, int scale);
QImage drawPhoto(int scale);
QImage drawProcedure(const PictureWords& words, int scale);
QImage drawIcon(int scale);
