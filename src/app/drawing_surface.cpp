#include "drawing_surface.h"

#include <QPaintEvent>
#include <algorithm>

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

const QImage& DrawingSurface::image() {
    if (!hasImage()) {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        preparePainter(painter);
        const std::vector<QRect> whole{m_image.rect()};
        for (const DrawStep& step : m_putOff)
            paintStep(painter, step, whole);
        m_putOff.clear();
    }
    return m_image;
}

QImage& DrawingSurface::imageToDrawOn() {
    image();
    m_damage.forget();
    return m_image;
}

void DrawingSurface::beginRedraw() { m_damage.beginRedraw(size()); }

void DrawingSurface::draw(const DrawStep& step) { m_damage.record(step); }

QRegion DrawingSurface::finishRedraw() {
    const std::vector<QRect>& changed = m_damage.finishRedraw();
    const std::vector<DrawStep>& steps = m_damage.lastRedraw();
    QRegion region;
    for (const QRect& area : changed)
        region += area;
    if (!hasImage()) {
        for (const DrawStep& step : steps) {
            // A fill covers everything before it.
            if (step.kind == DrawStep::Kind::Fill)
                m_putOff.clear();
            m_putOff.push_back(step);
        }
    } else if (!changed.empty()) {
        // Every step in order, as drawn from scratch, but only where the redraw changed
        // something: elsewhere the image already holds the same pixels.
        QPainter painter(&m_image);
        preparePainter(painter);
        painter.setClipRegion(region);
        for (const DrawStep& step : steps) {
            const QRect reach = stepFootprint(step, m_image.rect());
            if (std::any_of(changed.begin(), changed.end(),
                            [&reach](const QRect& area) { return reach.intersects(area); }))
                paintStep(painter, step, changed);
        }
    }
    update(region);
    return region;
}

// A fill or a picture goes area by area with the clip off, each a plain block fill or copy,
// which under a clip to several rectangles would take the slower general path. A line is drawn
// once, under the painter's clip to all the areas.
void DrawingSurface::paintStep(QPainter& painter, const DrawStep& step,
                               const std::vector<QRect>& areas) {
    switch (step.kind) {
    case DrawStep::Kind::Fill:
        painter.setClipping(false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& area : areas)
            painter.fillRect(area, QColor::fromRgb(step.color));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    case DrawStep::Kind::Picture: {
        painter.setClipping(false);
        const QImage& picture = m_pictures(step.picture).image();
        for (const QRect& area : areas) {
            const QRect target = step.place & area;
            if (!target.isEmpty())
                painter.drawImage(target, picture, target.translated(-step.place.topLeft()));
        }
        return;
    }
    case DrawStep::Kind::Line:
        break;
    }
    const QPen pen(QColor::fromRgb(step.color), step.width, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
    if (painter.pen() != pen)
        painter.setPen(pen);
    painter.setClipping(true);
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
