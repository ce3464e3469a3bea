// The surface the ray diagram is drawn on: an image that keeps what was drawn until the next
// redraw. Its canvas hands it the drawing steps of a redraw one by one. When the redraw ends,
// finished or stopped by an error, the image holds what drawing each step as it came would
// have left; but only the parts where the redraw can differ from the one before are painted,
// and only those go to the screen again, so a drag that moves one ray costs little.
// Until the image is first needed, to be shown or read, there is none: the steps since the last
// fill of the whole surface are kept and painted then, which leaves the same pixels, so that a
// window opening on another page does not pay for the diagram.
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
    const QImage& image();
    // The same, to draw on outside a redraw: the next redraw then paints the whole surface.
    QImage& imageToDrawOn();

    void beginRedraw();
    void draw(const DrawStep& step);
    // Ends the redraw, stopped by an error or not, paints what it changed and shows it: the
    // region returned.
    QRegion finishRedraw();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasImage() const { return m_image.size() == size(); }
    void paintStep(QPainter& painter, const DrawStep& step, const std::vector<QRect>& areas);

    QImage m_image;
    PictureLookup m_pictures;
    RedrawDamage m_damage;
    std::vector<DrawStep> m_putOff;
};
