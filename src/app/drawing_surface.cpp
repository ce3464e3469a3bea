#include "drawing_surface.h"

#include <QPaintEvent>

namespace {

// Crisp pixel lines, as a classic desktop canvas draws them.
void preparePainter(QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing, false); }

} // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize DrawingSurface::pictureSize(DiagramPicture picture) const {
    return m_pictures(picture).pictureSize();
}

QImage& DrawingSurface::image() {
    if (!hasImage()) {
        m_painter.end();
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        preparePainter(painter);
        for (const DrawStep& step : m_putOff)
            paintStep(painter, step);
        m_putOff.clear();
    }
    return m_image;
}

void DrawingSurface::beginRedraw() { m_damage.beginRedraw(size()); }

void DrawingSurface::draw(const DrawStep& step) {
    m_damage.record(step);
    if (!hasImage()) {
        // A fill covers everything before it.
        if (step.kind == DrawStep::Kind::Fill)
            m_putOff.clear();
        m_putOff.push_back(step);
        return;
    }
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        preparePainter(m_painter);
    }
    paintStep(m_painter, step);
}

QRegion DrawingSurface::finishRedraw() {
    m_painter.end();
    const QRegion changed = m_damage.finishRedraw();
    update(changed);
    return changed;
}

void DrawingSurface::paintStep(QPainter& painter, const DrawStep& step) {
    switch (step.kind) {
    case DrawStep::Kind::Fill:
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(m_image.rect(), QColor::fromRgb(step.color));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    case DrawStep::Kind::Picture:
        painter.drawImage(step.place.topLeft(), m_pictures(step.picture).image());
        return;
    case DrawStep::Kind::Line:
        break;
    }
    const QPen pen(QColor::fromRgb(step.color), step.width, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
    if (painter.pen() != pen)
        painter.setPen(pen);
    painter.drawLine(step.from, step.to);
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    const QImage& drawing = image();
    // One rectangle of the region at a time: clipped to a rectangle, the copy is a plain block
    // copy, where a clip to the whole region would send it through the general span blending.
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(rect, drawing, rect);
    }
}
