// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& DrawingSurface::imageToDrawOn() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_image.size() != pixels || m_image.devicePixelRatio() != ratio) {
        // A new size or display scale keeps what was drawn, resampled, until the next redraw.
        QImage resized(pixels, QImage::Format_RGB32);
        resized.setDevicePixelRatio(ratio);
        resized.fill(Qt::black);
        if (!m_image.isNull()) {
            QPainter painter(&resized);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(rect()), m_image);
        }
        m_image = std::move(resized);
    }
    return m_image;
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    const QImage& drawing = image();
    // The source is in the image's own pixels, the target in the widget's.
    const QRectF exposed(event->rect());
    const qreal ratio = drawing.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(exposed, drawing, QRectF(exposed.topLeft() * ratio, exposed.size() * ratio));
}

DrawingSurface::PictureLookup diagramPictures(const PictureHolder& disk, const PictureHolder& lamp,
                                              const PictureHolder& upperBlock,
                                              const PictureHolder& lowerBlock) {
    return
        [&disk, &lamp, &upperBlock, &lowerBlock](DiagramPicture picture) -> const PictureHolder& {
            switch (picture) {
            case DiagramPicture::Disk:
                return disk;
            case DiagramPicture::Lamp:
                return lamp;
            case DiagramPicture::UpperBlock:
                return upperBlock;
            case DiagramPicture::LowerBlock:
                break;
            }
            return lowerBlock;
        };
}
