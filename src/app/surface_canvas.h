// The diagram canvas of the drawing surface: it turns the canvas calls into drawing steps, with
// the pen's colour, width and position, and hands each to the surface as it comes.
#pragma once

#include "drawing_surface.h"
#include "ray_diagram.h"

#include <QPoint>
#include <QRgb>

class SurfaceCanvas : public DiagramCanvas {
public:
    explicit SurfaceCanvas(DrawingSurface& surface) : m_surface(surface) {}

    void clear() override;
    void setPenColor(Rgb color) override;
    void setPenWidth(int width) override;
    void drawPicture(DiagramPicture picture, int x, int y) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

private:
    DrawingSurface& m_surface;
    QRgb m_penColor = qRgb(0, 0, 0);
    int m_penWidth = 1;
    QPoint m_penPosition;
};
