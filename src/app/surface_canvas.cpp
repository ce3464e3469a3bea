/*
 * Pen calls only change members, so they affect just the lines drawn after them; clearing,
 * pictures and lines each hand the surface one finished step.
 */
#include "surface_canvas.h"

void SurfaceCanvas::clear() {
    // Only the width is reset; pen colour and position outlast a clear.
    m_penWidth = 1;
    m_surface.draw(DrawStep::fill(qRgb(0, 0, 0)));
}

void SurfaceCanvas::setPenColor(Rgb color) { m_penColor = qRgb(color.r, color.g, color.b); }

void SurfaceCanvas::setPenWidth(int width) { m_penWidth = width; }

void SurfaceCanvas::drawPicture(DiagramPicture picture, int x, int y) {
    m_surface.draw(DrawStep::image(picture, QRect(QPoint(x, y), m_surface.pictureSize(picture))));
}

void SurfaceCanvas::moveTo(int x, int y) { m_penPosition = QPoint(x, y); }

void SurfaceCanvas::lineTo(int x, int y) {
    const QPoint end(x, y);
    m_surface.draw(DrawStep::line(m_penPosition, end, m_penWidth, m_penColor));
    m_penPosition = end;
}
