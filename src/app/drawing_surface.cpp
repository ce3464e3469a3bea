#include "drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& DrawingSurface::image() {
    if (m_image.size() != size()) {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_damage.reset(size());
    }
    return m_image;
}

void DrawingSurface::showRedraw() { update(m_damage.finishRedraw()); }

void DrawingSurface::paintEvent(QPaintEvent* event) {
    // One rectangle of the region at a time: clipped to a rectangle, the copy is a plain block
    // copy, where a clip to the whole region would send it through the general span blending.
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(rect, image(), rect);
    }
}
