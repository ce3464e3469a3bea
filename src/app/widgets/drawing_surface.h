// SPDX-License-Identifier: GPL-3.0-or-later
// The surface the ray diagram is drawn on, in the shape of Qt's Scribble example: the widget owns
// an image that keeps what was drawn until the next redraw, a canvas paints on it at once, and
// a paint event copies the exposed part to the screen. The image has the widget's size in device
// pixels, so that the diagram, drawn in the widget's own coordinates, is sharp at any display
// scale.
#pragma once

#include "app/widgets/picture_holder.h"
#include "experiment/ray_diagram.h"

#include <QImage>
#include <QWidget>
#include <functional>

class DrawingSurface : public QWidget {
    Q_OBJECT

public:
    // The holders of the pictures the diagram draws.
    using PictureLookup = std::function<const PictureHolder&(DiagramPicture)>;

    explicit DrawingSurface(QWidget* parent = nullptr);

    void setPictures(PictureLookup pictures) { m_pictures = std::move(pictures); }
    const PictureHolder& picture(DiagramPicture picture) const { return m_pictures(picture); }

    // The drawing as it stands, of the widget's size at its device pixel ratio.
    const QImage& image() { return imageToDrawOn(); }
    QImage& imageToDrawOn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    PictureLookup m_pictures;
};

// The lookup of the diagram's pictures in the four holders that carry them, which must outlive
// the lookup.
DrawingSurface::PictureLookup diagramPictures(const PictureHolder& disk, const PictureHolder& lamp,
                                              const PictureHolder& upperBlock,
                                              const PictureHolder& lowerBlock);
