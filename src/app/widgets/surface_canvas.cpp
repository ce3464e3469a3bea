// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/surface_canvas.h"

SurfaceCanvas::SurfaceCanvas(DrawingSurface& surface)
    : m_surface(surface), m_painter(&surface.imageToDrawOn()),
      m_pen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) {
    // Crisp pixel lines, as a canvas of the classic Windows desktop draws them.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

SurfaceCanvas::~SurfaceCanvas() {
    m_painter.end();
    m_surface.update();
}

void SurfaceCanvas::clear() {
    m_pen.setWidth(1);
    m_painter.fillRect(m_surface.rect(), Qt::black);
}

void SurfaceCanvas::setPenColor(Rgb color) {
    m_pen.setColor(QColor::fromRgb(qRgb(color.r, color.g, color.b)));
}

void SurfaceCanvas::setPenWidth(int width) { m_pen.setWidth(width); }

void SurfaceCanvas::drawPicture(DiagramPicture picture, int x, int y) {
    ::drawPicture(m_painter, QPoint(x, y), m_surface.picture(picture).image());
}

void SurfaceCanvas::moveTo(int x, int y) { m_penPosition = QPoint(x, y); }

void SurfaceCanvas::lineTo(int x, int y) {
    const QPoint end(x, y);
    m_painter.setPen(m_pen);
    // At 1x a line with whole-pixel ends runs over the pixels the ends name. At other scales
    // the same holds when the ends are the middles of those pixels, which keeps the lines on the
    // pictures' pixels, such as the disk's axes.
    const QPointF offset =
        m_painter.device()->devicePixelRatio() == 1 ? QPointF(0, 0) : QPointF(0.5, 0.5);
    m_painter.drawLine(m_penPosition + offset, end + offset);
    m_penPosition = end;
}
