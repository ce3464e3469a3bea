// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/picture_holder.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtEndian>
#include <utility>

namespace {

QString doubleSizePath(const QString& path) {
    const QFileInfo file(path);
    return file.path() + '/' + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
}

// The size a PNG file gives in its header, which the file starts with: the eight bytes of the
// signature, then the header chunk's length and type, then the width and the height, each four
// bytes, most significant first. An image reader would set up the whole PNG decoder to tell it,
// which for every picture of the window is a noticeable part of a web page's start.
QSize pngSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(24);
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    const auto number = [&](int at) {
        return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(head.constData()) + at);
    };
    return QSize(int(number(16)), int(number(20)));
}

} // namespace

PictureHolder::PictureHolder(QWidget* parent) : QWidget(parent) {}

void PictureHolder::setPicture(const QString& resourcePath) {
    m_path = resourcePath;
    m_image = QImage();
    m_decodedRatio = 0;
    m_hasDoubleSize = QFileInfo::exists(doubleSizePath(resourcePath));
    if (const QSize size = pngSize(resourcePath); size.isValid())
        resize(size);
    update();
}

const QImage& PictureHolder::image() const {
    const qreal ratio = m_hasDoubleSize && devicePixelRatioF() > 1 ? 2 : 1;
    if (m_decodedRatio != ratio) {
        m_decodedRatio = ratio;
        QImage decoded(ratio > 1 ? doubleSizePath(m_path) : m_path);
        // Opaque pictures are copied far more often than they are loaded: keep them in the
        // format the drawing surface uses, so a copy is a plain blit.
        const QImage::Format format =
            decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        m_image = std::move(decoded).convertToFormat(format);
        m_image.setDevicePixelRatio(ratio);
    }
    return m_image;
}

void PictureHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPicture(painter, QPoint(0, 0), image());
}

void drawPicture(QPainter& painter, QPoint at, const QImage& picture) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          picture.devicePixelRatio() != painter.device()->devicePixelRatio());
    painter.drawImage(at, picture);
}
