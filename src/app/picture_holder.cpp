#include "picture_holder.h"

#include <QImageReader>
#include <QPainter>
#include <utility>

PictureHolder::PictureHolder(QWidget* parent) : QWidget(parent) {}

void PictureHolder::setPicture(const QString& resourcePath) {
    m_path = resourcePath;
    m_image = QImage();
    m_decoded = false;
    m_size = QImageReader(resourcePath).size();
    if (m_size.isValid())
        resize(m_size);
    update();
}

const QImage& PictureHolder::image() const {
    if (!m_decoded) {
        m_decoded = true;
        QImage decoded(m_path);
        // Opaque pictures are copied far more often than they are loaded: keep them in the
        // format the drawing surface uses, so a copy is a plain blit.
        const QImage::Format format =
            decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        m_image = std::move(decoded).convertToFormat(format);
    }
    return m_image;
}

void PictureHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image());
}
