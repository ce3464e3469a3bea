// SPDX-License-Identifier: GPL-3.0-or-later
// Window icon: the photograph, small, on a dark ground inside a thin pale-green frame. Drawn at
// any size in pixels: the places below are those of the 48-pixel icon, and the frame stays a
// line about a 48th of the icon wide, at least one pixel.

#include "icon.h"

#include "pictures.h"
#include "pixels.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <algorithm>

namespace {

namespace icon {
constexpr int kSide = 48;
constexpr QColor kGround{24, 28, 36};
constexpr QColor kFrame{178, 226, 170};
constexpr QRect kPictureArea{4, 3, 40, 42};
constexpr QRect kGlassInPhoto{18, 0, 140, 196};
} // namespace icon

} // namespace

QImage drawIconOfSide(int side) {
    using namespace icon;
    QImage image = filledImage(QSize(side, side), kGround);
    const qreal stretch = qreal(side) / kSide;
    // The glass, cropped from the photograph so that it fills the little picture; from the
    // photograph at 2 for icons larger than the photograph's detail at 1.
    const int photoScale = side > kSide ? 2 : 1;
    const QImage glass =
        drawPhoto(photoScale)
            .copy(QRect(kGlassInPhoto.topLeft() * photoScale, kGlassInPhoto.size() * photoScale));
    const QRect area((QPointF(kPictureArea.topLeft()) * stretch).toPoint(),
                     (QSizeF(kPictureArea.size()) * stretch).toSize());
    QImage small = glass.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(1);
    QPainter painter(&image);
    painter.drawImage(area.topLeft() + QPoint((area.width() - small.width()) / 2,
                                              (area.height() - small.height()) / 2),
                      small);
    const int line = std::max(1, qRound(stretch));
    const int length = side - 2 * line;
    painter.fillRect(line, line, length, line, kFrame);
    painter.fillRect(line, side - 2 * line, length, line, kFrame);
    painter.fillRect(line, line, line, length, kFrame);
    painter.fillRect(side - 2 * line, line, line, length, kFrame);
    return image;
}

QImage drawIcon(int scale) { return drawIconOfSide(icon::kSide * scale); }

QByteArray icoFile(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    const int width = image.width(), height = image.height();
    const int colourRow = (width * 3 + 3) / 4 * 4;
    const int maskRow = (width + 31) / 32 * 4;
    const quint32 bitmapSize = 40 + static_cast<quint32>((colourRow + maskRow) * height);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1);                   // icon directory
    out << quint8(width) << quint8(height) << quint8(0) << quint8(0) // directory entry
        << quint16(1) << quint16(24) << bitmapSize << quint32(6 + 16);
    out << quint32(40) << qint32(width) << qint32(2 * height) // bitmap header: the
        << quint16(1) << quint16(24) << quint32(0)            // height counts colour
        << quint32(bitmapSize - 40) << qint32(0) << qint32(0) << quint32(0) << quint32(0); // + mask
    for (int y = height - 1; y >= 0; --y) {
        const uchar* rgb = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            out << quint8(rgb[3 * x + 2]) << quint8(rgb[3 * x + 1]) << quint8(rgb[3 * x]);
        for (int pad = width * 3; pad < colourRow; ++pad)
            out << quint8(0);
    }
    for (int i = 0; i < maskRow * height; ++i)
        out << quint8(0);
    return bytes;
}
