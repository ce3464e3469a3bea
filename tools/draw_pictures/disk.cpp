// SPDX-License-Identifier: GPL-3.0-or-later
// Graduated disk: the protractor ring under the ray diagram. The diagram code puts the disk's
// centre on the point of incidence, so the centre and the two axis lines are exact.

#include "experiment/diagram_geometry.h"
#include "pictures.h"
#include "pixels.h"

#include <QPainter>
#include <QTransform>

namespace {

namespace disk {
constexpr QSize kSize{515, 516};
constexpr int kCentreX = diagram::kDiskCentreX;
constexpr int kCentreY = diagram::kDiskCentreY;
constexpr qreal kInnerRadius = 197;
constexpr qreal kOuterRadius = 209;
constexpr qreal kLongMarkRadius = 189;
constexpr qreal kNumberRadius = 176;
constexpr qreal kDigitHeight = 10;
constexpr QColor kBackground{2, 2, 2};
constexpr QColor kAxis{127, 127, 127};
} // namespace disk

} // namespace

QImage drawDisk(int scale) {
    using namespace disk;
    QImage image = filledImage(kSize, kBackground, scale);
    QPainter painter(&image);

    // The axes are sharp 1-pixel lines; only the ring's marks on the axes are drawn over them.
    painter.fillRect(kCentreX, 0, 1, kSize.height(), kAxis);
    painter.fillRect(0, kCentreY, kSize.width(), 1, kAxis);

    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kCentreX + 0.5, kCentreY + 0.5);
    painter.setPen(QPen(kWhite, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, kInnerRadius, kInnerRadius);
    painter.drawEllipse(centre, kOuterRadius, kOuterRadius);

    painter.setPen(QPen(kWhite, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const qreal from = degrees % 10 == 0 ? kLongMarkRadius : kInnerRadius;
        painter.drawLine(polar(centre, from, degrees), polar(centre, kOuterRadius, degrees));
    }

    // Each quadrant counts from the vertical line: 10 next to it, 80 next to the horizontal one.
    QFont font = makeFont(kSerifFamily, 100, true);
    const qreal shrink = kDigitHeight / textPath("0123456789", font).boundingRect().height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWhite);
    for (int value = 10; value <= 80; value += 10) {
        QPainterPath number = textPath(QString::number(value), font);
        number = QTransform::fromScale(shrink, shrink).map(number);
        const QPointF middle = number.boundingRect().center();
        for (const int direction : {value, -value, 180 - value, 180 + value}) {
            painter.drawPath(number.translated(polar(centre, kNumberRadius, direction) - middle));
        }
    }
    return image;
}
