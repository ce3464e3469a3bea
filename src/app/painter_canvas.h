// The diagram canvas over a QPainter on the drawing surface's image. Lines are drawn as they
// come, so a redraw stopped by an error leaves what it had drawn; each step is also recorded, to
// find what the redraw changed.
#pragma once

#include "ray_diagram.h"
#include "redraw_damage.h"

#include <QImage>
#include <QPainter>
#include <functional>

class PainterCanvas : public DiagramCanvas {
public:
    using PictureLookup = std::function<const QImage&(DiagramPicture)>;

    PainterCanvas(QImage& surface, RedrawDamage& damage, PictureLookup pictures);

    void clear() override;
    void setPenColor(Rgb color) override;
    void setPenWidth(int width) override;
    void drawPicture(DiagramPicture picture, int x, int y) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

private:
    QPainter m_painter;
    RedrawDamage& m_damage;
    PictureLookup m_pictures;
    QPen m_pen;
    QPoint m_penPosition;
};
