// SPDX-License-Identifier: GPL-3.0-or-later
// What the pictures share: images drawn in a picture's own coordinates at a scale of 1 or 2,
// pixel-by-pixel rules, the carried faces, unhinted fonts and text outlines, ink boxes and a soft
// blur.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kBlack{0, 0, 0};

// An image of the picture's size at the scale, for a painter to draw on in the picture's own
// coordinates.
QImage filledImage(QSize size, QColor fill, int scale = 1,
                   QImage::Format format = QImage::Format_RGB32);

// Sets each pixel for which colourAt gives a colour; colourAt takes the pixel's centre in the
// picture's own coordinates, so that one rule draws the picture at every scale.
void setPixels(QImage& image, const std::function<std::optional<QColor>(QPointF)>& colourAt);

// The point at the radius from the centre, the angle counted clockwise from straight up.
QPointF polar(QPointF centre, qreal radius, qreal degreesFromUp);

// The faces the pictures are drawn in, fonts the tool carries under names of the lab's own, so
// that no font of the machine's stands in for one (cmake/carried_fonts.cmake): Liberation Sans,
// Liberation Serif and DejaVu Serif, and the fonts of a language whose letters those lack.
inline const QString kSansFamily = QStringLiteral(LAB_SANS_FAMILY);
inline const QString kSerifFamily = QStringLiteral(LAB_SERIF_FAMILY);
inline const QString kMathFamily = QStringLiteral(LAB_MATH_FAMILY);

// Adds the carried faces to the application's fonts; stops the program if one cannot be read.
void addCarriedFonts();

// The families a language's words are set in: the Sans, then the faces the language carries for
// the letters the Sans lacks.
QStringList wordFamilies(const QString& language);

QFont makeFont(const QString& family, qreal pixelSize, bool bold = false, bool italic = false);

// Stops the program if none of the font's families, each a carried face, has a letter of the
// text, which Qt would otherwise borrow from another face; `what` says whose text it is.
void requireLetters(const QFont& font, const QString& text, const QString& what);

// The outline of the text with its baseline's start at the origin.
QPainterPath textPath(const QString& text, const QFont& font);

// Bounding box of the pixels for which isInk is true; empty if there are none.
QRect inkBox(const QImage& image, const std::function<bool(QRgb)>& isInk);

// Three passes of a box blur approach a Gaussian; used for soft shadows.
void blur(QImage& image, int radius);
