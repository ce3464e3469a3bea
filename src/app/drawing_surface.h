// The surface the ray diagram is drawn on: an image that keeps what was drawn until the next
// redraw. Its canvas hands it the drawing steps one by one, and each is painted on the image as
// it comes. Until the image is first needed, to be shown or read, there is none: the steps since
// the last fill of the whole surface are kept and painted then, which leaves the same pixels, so
// that a window opening on another page does not pay for the diagram.
// Only what a redraw changed is painted on the screen again.
#pragma once

#include "draw_step.h"
#include "picture_holder.h"
#include "redraw_damage.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <vector>

class DrawingSurface : public QWidget {
    Q_OBJECT

public:
    // The holders of the pictures the steps name: their sizes are known before their pixels.
    using PictureLookup = std::function<const PictureHolder&(DiagramPicture)>;

    explicit DrawingSurface(QWidget* parent = nullptr);

    void setPictures(PictureLookup pictures) { m_pictures = std::move(pictures); }
    QSize pictureSize(DiagramPicture picture) const;

    // The drawing as it stands, of the widget's size; the steps put off are painted first.
    QImage& image();

    void beginRedraw();
    void draw(const DrawStep& step);
    // Ends the redraw, stopped by an error or not, and shows what it changed: the region
    // returned.
    QRegion finishRedraw();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasImage() const { return m_image.size() == size(); }
    void paintStep(QPainter& painter, const DrawStep& step);

    QImage m_image;
    PictureLookup m_pictures;
    RedrawDamage m_damage;
    std::vector<DrawStep> m_putOff;
    // Open on the image from a redraw's first step to its end.
    QPainter m_painter;
};
