#include "painter_canvas.h"

PainterCanvas::PainterCanvas(QImage& surface, RedrawDamage& damage, PictureLookup pictures)
    : m_painter(&surface), m_damage(damage), m_pictures(std::move(pictures)),
      m_pen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) {
    // Crisp pixel lines, as a classic desktop canvas draws them.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(m_pen);
    m_damage.beginRedraw();
}

void PainterCanvas::clear() {
    setPenWidth(1);
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(0, 0, m_painter.device()->width(), m_painter.device()->height(), Qt::black);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_damage.recordFill(qRgb(0, 0, 0));
}

void PainterCanvas::setPenColor(Rgb color) {
    m_pen.setColor(QColor(color.r, color.g, color.b));
    m_painter.setPen(m_pen);
}

void PainterCanvas::setPenWidth(int width) {
    m_pen.setWidth(width);
    m_painter.setPen(m_pen);
}

void PainterCanvas::drawPicture(DiagramPicture picture, int x, int y) {
    const QImage& image = m_pictures(picture);
    m_painter.drawImage(x, y, image);
    m_damage.recordPicture(int(picture), QRect(QPoint(x, y), image.size()));
}

void PainterCanvas::moveTo(int x, int y) { m_penPosition = QPoint(x, y); }

void PainterCanvas::lineTo(int x, int y) {
    const QPoint end(x, y);
    m_painter.drawLine(m_penPosition, end);
    m_damage.recordLine(m_penPosition, end, m_pen.width(), m_pen.color().rgb());
    m_penPosition = end;
}
