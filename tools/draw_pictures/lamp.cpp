// SPDX-License-Identifier: GPL-3.0-or-later
// Lamp: red dot in a white ring with eight rays; the diagram code centres it on the lamp's place.

#include "experiment/diagram_geometry.h"
#include "pictures.h"
#include "pixels.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

namespace lamp {
constexpr int kCentre = diagram::kLampCentre;
constexpr QSize kSize{2 * kCentre + 1, 2 * kCentre + 1};
constexpr QColor kRed{255, 0, 0};
constexpr QColor kDarkRed{176, 0, 0};
constexpr qreal kRingRadius = 6.5;
constexpr qreal kRayFrom = 8;
constexpr qreal kRayTo = 12;
} // namespace lamp

} // namespace

QImage drawLamp(int scale) {
    using namespace lamp;
    QImage image = filledImage(kSize, kBlack, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kCentre + 0.5, kCentre + 0.5);

    painter.setPen(QPen(kWhite, 1.4));
    painter.drawEllipse(centre, kRingRadius, kRingRadius);

    for (int degrees = 0; degrees < 360; degrees += 45) {
        const QPointF from = polar(centre, kRayFrom, degrees);
        const QPointF to = polar(centre, kRayTo, degrees);
        QLinearGradient fade(from, to);
        fade.setColorAt(0, QColor(150, 150, 150));
        fade.setColorAt(1, kWhite);
        painter.setPen(QPen(QBrush(fade), 1.2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
    }
    painter.end();

    // The dot is set pixel by pixel so that its middle is exactly pure red: at the scale 1 a
    // 3 x 3 core and a darker rim that rounds it to 5 pixels across.
    setPixels(image, [&](QPointF at) -> std::optional<QColor> {
        const QPointF offset = at - centre;
        const qreal squared = QPointF::dotProduct(offset, offset);
        if (squared <= 2.5)
            return kRed;
        if (squared <= 5.5)
            return kDarkRed;
        return std::nullopt;
    });
    return image;
}
