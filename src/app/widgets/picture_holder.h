// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one embedded picture, a PNG file, at its own size. Transparent pixels of the picture let
// whatever lies behind the holder show through; hidden holders only carry a picture for others to
// copy.
// A picture comes at 1x and, for a display scale above 1, at 2x: the file named with "@2x"
// before its extension, twice as wide and high.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class QPainter;

class PictureHolder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit PictureHolder(QWidget* parent = nullptr);

    QString picture() const { return m_path; }
    // Takes the picture's size, keeping the holder's top-left corner. Only the size is read
    // here: the pixels are decoded on first use, so that pictures of pages not yet shown cost
    // the start-up nothing.
    void setPicture(const QString& resourcePath);
    // The picture for the holder's display scale, with its device pixel ratio set: drawn at a
    // point, it covers the picture's own size in the painter's coordinates.
    const QImage& image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
    bool m_hasDoubleSize = false;
    mutable QImage m_image;
    mutable qreal m_decodedRatio = 0; // of m_image; 0 before the first decoding
};

// Draws a picture at a point, at its own size in the painter's coordinates: pixel for pixel where
// its device pixel ratio is the painter's, resampled smoothly where it is not (between the 1x and
// 2x display scales). Smoothing a picture that maps pixel for pixel changes no pixel, but takes
// Qt's much slower path of drawing it.
void drawPicture(QPainter& painter, QPoint at, const QImage& picture);
