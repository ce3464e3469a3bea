// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram canvas of the drawing surface: a painter on the surface's image for one redraw,
// each call painted at once. So a redraw stopped by an error leaves exactly what it had drawn;
// when the canvas goes, finished or not, the surface is shown again.
#pragma once

#include "app/widgets/drawing_surface.h"
#include "experiment/ray_diagram.h"

#include <QPainter>
#include <QPoint>

class SurfaceCanvas : public DiagramCanvas {
public:
    explicit SurfaceCanvas(DrawingSurface& surface);
    ~SurfaceCanvas() override;
    SurfaceCanvas(const SurfaceCanvas&) = delete;
    SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

    void clear() override;
    void setPenColor(Rgb color) override;
    void setPenWidth(int width) override;
    void drawPicture(DiagramPicture picture, int x, int y) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

private:
    DrawingSurface& m_surface;
    QPainter m_painter;
    QPen m_pen;
    QPoint m_penPosition;
};
