// SPDX-License-Identifier: GPL-3.0-or-later
// Medium blocks: half-disks of glass seen from the side. The diagram code lays their flat side on
// the boundary of the media and their axis (between columns 70 and 71) on the normal.

#include "experiment/diagram_geometry.h"
#include "pictures.h"
#include "pixels.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace block {
constexpr QSize kSize{2 * diagram::kBlockHalfWidth, diagram::kBlockHalfWidth};
constexpr qreal kRadius = diagram::kBlockHalfWidth;
constexpr qreal kAxisX = diagram::kBlockHalfWidth;
// Height of the disk's centre: the far row is covered over columns 61..80 on the upper block and
// 59..82 on the lower one.
constexpr qreal kUpperCentreY = 70.8;
constexpr qreal kLowerCentreY = 0.5;
constexpr QColor kFlatSide{130, 130, 130};
constexpr QColor kCyan{158, 206, 218};
constexpr QColor kLavender{182, 190, 230};
constexpr QColor kLightBlue{178, 194, 246};
constexpr qreal kLowerLightening = 0.12;
} // namespace block

QColor towardsWhite(QColor colour, qreal amount) {
    const auto mix = [amount](int c) { return qRound(c + (255 - c) * amount); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QImage drawBlock(bool upper, int scale) {
    using namespace block;
    const qreal centreY = upper ? kUpperCentreY : kLowerCentreY;
    const qreal lightening = upper ? 0.0 : kLowerLightening;

    QImage glass = filledImage(kSize, kBlack, scale);
    {
        QPainter painter(&glass);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient diagonal(0, 0, kSize.width(), kSize.height());
        diagonal.setColorAt(0.0, towardsWhite(kCyan, lightening));
        diagonal.setColorAt(0.5, towardsWhite(kLavender, lightening));
        diagonal.setColorAt(1.0, towardsWhite(kLightBlue, lightening));
        painter.fillRect(glass.rect(), diagonal);

        // Faint streaks across the glass, as on polished acrylic.
        struct Streak {
            qreal offset;
            qreal width;
        };
        constexpr std::array<Streak, 7> kStreaks = {
            {{-20, 5}, {18, 2}, {40, 7}, {75, 3}, {105, 6}, {140, 2.5}, {170, 5}}};
        for (const auto& [offset, width] : kStreaks) {
            painter.setPen(QPen(QColor(255, 255, 255, 34), width));
            painter.drawLine(QPointF(offset, 0), QPointF(offset + kSize.height(), kSize.height()));
            painter.setPen(QPen(QColor(60, 70, 120, 12), width * 0.6));
            painter.drawLine(QPointF(offset + width + 4, 0),
                             QPointF(offset + width + 4 + kSize.height(), kSize.height()));
        }

        // A lighter rim just inside the curved edge.
        painter.setPen(QPen(QColor(255, 255, 255, 110), 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(kAxisX, centreY), kRadius - 1.2, kRadius - 1.2);
        painter.setPen(QPen(QColor(255, 255, 255, 50), 2.0));
        painter.drawEllipse(QPointF(kAxisX, centreY), kRadius - 3.0, kRadius - 3.0);
    }

    // The shape is decided per pixel centre, so it is exact and mirror-symmetric; pixels on the
    // curve are darkened by how far, in pixels, the curve cuts into them, which smooths the edge.
    QImage image = filledImage(kSize, kBlack, scale);
    setPixels(image, [&](QPointF at) -> std::optional<QColor> {
        const qreal distance = std::hypot(at.x() - kAxisX, at.y() - centreY);
        if (distance > kRadius)
            return std::nullopt;
        const qreal coverage = std::min(1.0, (kRadius - distance) * scale + 0.5);
        const QColor colour = glass.pixelColor(int(at.x() * scale), int(at.y() * scale));
        return QColor(qRound(colour.red() * coverage), qRound(colour.green() * coverage),
                      qRound(colour.blue() * coverage));
    });
    QPainter painter(&image);
    painter.fillRect(0, upper ? kSize.height() - 1 : 0, kSize.width(), 1, kFlatSide);
    return image;
}

} // namespace

QImage drawUpperBlock(int scale) { return drawBlock(true, scale); }
QImage drawLowerBlock(int scale) { return drawBlock(false, scale); }
