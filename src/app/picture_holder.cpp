#include "picture_holder.h"

#include <QPainter>

PictureHolder::PictureHolder(QWidget* parent) : QWidget(parent) {}

void PictureHolder::setPicture(const QString& resourcePath) {
    m_path = resourcePath;
    m_image = QImage(resourcePath);
    // Opaque pictures are copied far more often than they are loaded: keep them in the
    // format the drawing surface uses, so a copy is a plain blit.
    m_image = m_image.convertToFormat(
        m_image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (!m_image.isNull())
        resize(m_image.size());
    update();
}

void PictureHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}
