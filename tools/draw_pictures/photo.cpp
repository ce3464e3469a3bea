// SPDX-License-Identifier: GPL-3.0-or-later
// Photograph: a glass of blue-tinted water with a drinking straw that seems broken at the water
// surface, on a wooden table. Light comes from the upper left.

#include "pictures.h"
#include "pixels.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

namespace photo {
constexpr QSize kSize{175, 200};
constexpr qreal kTableTop = 124;
constexpr qreal kGlassX = 84; // axis of the glass
constexpr qreal kRimY = 30;
constexpr qreal kRimRadiusX = 44;
constexpr qreal kRimRadiusY = 8;
constexpr qreal kFootY = 176; // where the glass stands on the table
constexpr qreal kFootRadiusX = 35;
constexpr qreal kFootRadiusY = 7;
constexpr qreal kInnerBottomY = 166; // top of the thick glass bottom
constexpr qreal kWaterY = 80;
constexpr qreal kStrawWidth = 7;
constexpr QPointF kStrawTop{150, -4};
constexpr QPointF kStrawAtSurface{97, 82};
// Seen through the water and the curved glass, the lower part of the straw seems shifted and
// steeper, and a little wider.
constexpr QPointF kSunkenStrawTop{86, 84};
constexpr QPointF kSunkenStrawBottom{66, 163};
constexpr qreal kSunkenStrawWidth = 9;
} // namespace photo

qreal glassHalfWidthAt(qreal y) {
    using namespace photo;
    const qreal t = (y - kRimY) / (kFootY - kRimY);
    return kRimRadiusX + (kFootRadiusX - kRimRadiusX) * t;
}

qreal glassRadiusYAt(qreal y) {
    using namespace photo;
    const qreal t = (y - kRimY) / (kFootY - kRimY);
    return kRimRadiusY + (kFootRadiusY - kRimRadiusY) * t;
}

// Silhouette of the glass from the rim ellipse down to the front of the foot.
QPainterPath glassSilhouette(qreal fromY, qreal toY) {
    using namespace photo;
    const qreal topHalf = glassHalfWidthAt(fromY), bottomHalf = glassHalfWidthAt(toY);
    const qreal topRy = glassRadiusYAt(fromY), bottomRy = glassRadiusYAt(toY);
    QPainterPath path;
    path.moveTo(kGlassX - topHalf, fromY);
    path.arcTo(QRectF(kGlassX - topHalf, fromY - topRy, 2 * topHalf, 2 * topRy), 180, 180);
    path.lineTo(kGlassX + bottomHalf, toY);
    path.arcTo(QRectF(kGlassX - bottomHalf, toY - bottomRy, 2 * bottomHalf, 2 * bottomRy), 0, -180);
    path.closeSubpath();
    return path;
}

QRectF glassEllipse(qreal y) {
    const qreal half = glassHalfWidthAt(y), ry = glassRadiusYAt(y);
    return QRectF(photo::kGlassX - half, y - ry, 2 * half, 2 * ry);
}

// A red-and-white striped straw from one point to another, shaded as a cylinder.
void drawStraw(QPainter& painter, QPointF from, QPointF to, qreal width) {
    const QLineF axis(from, to);
    painter.save();
    painter.translate(from);
    painter.rotate(-axis.angle() - 90); // local +y runs along the straw
    const qreal length = axis.length();
    const QRectF body(-width / 2, 0, width, length);
    painter.fillRect(body, QColor(250, 250, 246));
    painter.setClipRect(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 38, 52));
    for (qreal s = -width; s < length; s += 8.0) {
        const QPointF stripe[] = {
            {-width / 2, s}, {width / 2, s + 3.2}, {width / 2, s + 6.4}, {-width / 2, s + 3.2}};
        painter.drawPolygon(stripe, 4);
    }
    QLinearGradient roundness(-width / 2, 0, width / 2, 0);
    roundness.setColorAt(0.00, QColor(0, 0, 0, 90));
    roundness.setColorAt(0.30, QColor(255, 255, 255, 120));
    roundness.setColorAt(0.45, QColor(255, 255, 255, 0));
    roundness.setColorAt(1.00, QColor(0, 0, 0, 110));
    painter.fillRect(body, roundness);
    painter.restore();
}

void drawWall(QPainter& painter) {
    using namespace photo;
    QLinearGradient wall(0, 0, 0, kTableTop);
    wall.setColorAt(0, QColor(226, 232, 236));
    wall.setColorAt(1, QColor(196, 200, 204));
    painter.fillRect(QRectF(0, 0, kSize.width(), kTableTop), wall);
    QRadialGradient window(QPointF(20, 10), 130);
    window.setColorAt(0, QColor(255, 252, 240, 200));
    window.setColorAt(1, QColor(255, 252, 240, 0));
    painter.fillRect(QRectF(0, 0, kSize.width(), kTableTop), window);
}

void drawTable(QPainter& painter) {
    using namespace photo;
    const QRectF top(0, kTableTop, kSize.width(), kSize.height() - kTableTop);
    QLinearGradient wood(0, kTableTop, 0, kSize.height());
    wood.setColorAt(0.0, QColor(150, 98, 58));
    wood.setColorAt(0.5, QColor(178, 118, 68));
    wood.setColorAt(1.0, QColor(132, 80, 44));
    painter.fillRect(top, wood);

    // Grain runs along the table; lines crowd together towards the back.
    painter.save();
    painter.setClipRect(top);
    for (int i = 0; i < 26; ++i) {
        const qreal t = i / 25.0;
        const qreal baseY = kTableTop + 2 + (kSize.height() - kTableTop) * t * t * 1.05;
        QPainterPath grain;
        grain.moveTo(-5, baseY);
        for (qreal x = -5; x <= kSize.width() + 5; x += 5) {
            const qreal wave = std::sin(x * 0.045 + i * 1.7) * (1.0 + 2.5 * t) +
                               std::sin(x * 0.13 + i * 0.6) * 0.6;
            grain.lineTo(x, baseY + wave);
        }
        const int shade = i % 3 == 0 ? 70 : 40;
        painter.strokePath(grain, QPen(QColor(90, 50, 24, shade), 0.6 + t * 1.2));
        painter.strokePath(grain.translated(0, 1.3 + t), QPen(QColor(220, 170, 120, 30), 0.8));
    }
    // A knot on the right.
    QRadialGradient knot(QPointF(150, 188), 9);
    knot.setColorAt(0, QColor(90, 48, 22, 170));
    knot.setColorAt(1, QColor(90, 48, 22, 0));
    painter.setBrush(knot);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(150, 188), 12, 4);
    painter.restore();

    // Back edge of the table catches the light.
    painter.fillRect(QRectF(0, kTableTop, kSize.width(), 1.2), QColor(225, 186, 140));
    painter.fillRect(QRectF(0, kTableTop - 1.5, kSize.width(), 1.5), QColor(120, 110, 100, 90));
}

void drawGlassShadow(QPainter& painter) {
    using namespace photo;
    // The shadow falls to the right and back, flattened by the view from above.
    const QPointF middle(kGlassX + 34, kFootY - 1);
    painter.save();
    painter.translate(middle);
    painter.scale(1.0, 0.2);
    QRadialGradient shade(QPointF(0, 0), 60);
    shade.setColorAt(0.0, QColor(50, 24, 8, 170));
    shade.setColorAt(0.6, QColor(50, 24, 8, 90));
    shade.setColorAt(1.0, QColor(50, 24, 8, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), 60, 60);
    // Light focused by the water falls inside the shadow as a bluish caustic.
    QRadialGradient caustic(QPointF(6, 0), 22);
    caustic.setColorAt(0.0, QColor(210, 240, 255, 190));
    caustic.setColorAt(1.0, QColor(210, 240, 255, 0));
    painter.setBrush(caustic);
    painter.drawEllipse(QPointF(6, 0), 22, 22);
    painter.restore();
}

void drawWater(QPainter& painter) {
    using namespace photo;
    const QPainterPath body = glassSilhouette(kWaterY, kInnerBottomY).united([] {
        QPainterPath surface;
        surface.addEllipse(glassEllipse(photo::kWaterY));
        return surface;
    }());
    const qreal half = glassHalfWidthAt(kWaterY);
    QLinearGradient across(kGlassX - half, 0, kGlassX + half, 0);
    across.setColorAt(0.00, QColor(40, 110, 180, 220));
    across.setColorAt(0.25, QColor(120, 190, 230, 125));
    across.setColorAt(0.55, QColor(90, 165, 220, 120));
    across.setColorAt(1.00, QColor(30, 90, 160, 225));
    painter.fillPath(body, across);
    QLinearGradient depth(0, kWaterY, 0, kInnerBottomY);
    depth.setColorAt(0, QColor(255, 255, 255, 40));
    depth.setColorAt(1, QColor(10, 50, 110, 70));
    painter.fillPath(body, depth);

    // Surface: lighter, reflecting the bright wall, with a meniscus line where it meets the glass.
    const QRectF surface = glassEllipse(kWaterY);
    QLinearGradient sky(0, surface.top(), 0, surface.bottom());
    sky.setColorAt(0, QColor(120, 176, 214, 230));
    sky.setColorAt(1, QColor(206, 234, 248, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawEllipse(surface);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.1));
    painter.drawArc(surface, 200 * 16, 140 * 16);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    painter.drawArc(surface.adjusted(1.5, 1, -1.5, -1), 20 * 16, 140 * 16);
    painter.setPen(QPen(QColor(30, 80, 140, 120), 0.8));
    painter.drawArc(surface.adjusted(0, 1.6, 0, 1.6), 190 * 16, 160 * 16);
}

void drawGlassBody(QPainter& painter, bool front) {
    using namespace photo;
    if (!front) {
        // Inside of the glass: a faint cool tint and the far half of the rim.
        painter.fillPath(glassSilhouette(kRimY, kFootY), QColor(235, 245, 250, 40));
        painter.setPen(QPen(QColor(150, 160, 170, 200), 1.1));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(glassEllipse(kRimY), 0, 180 * 16);
        return;
    }

    // Thick bottom.
    QPainterPath base = glassSilhouette(kInnerBottomY, kFootY);
    QLinearGradient bottom(0, kInnerBottomY - 6, 0, kFootY + kFootRadiusY);
    bottom.setColorAt(0, QColor(230, 245, 255, 150));
    bottom.setColorAt(0.5, QColor(160, 200, 225, 120));
    bottom.setColorAt(1, QColor(70, 90, 110, 150));
    painter.fillPath(base, bottom);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    painter.drawArc(glassEllipse(kInnerBottomY), 200 * 16, 140 * 16);
    painter.setPen(QPen(QColor(60, 70, 80, 160), 1.0));
    painter.drawArc(glassEllipse(kFootY), 180 * 16, 180 * 16);

    // Walls: bright on the lit left side, a darker line on the right.
    const QPainterPath silhouette = glassSilhouette(kRimY, kFootY);
    painter.save();
    painter.setClipPath(silhouette);
    const auto wall = [&](qreal centreOffset, qreal width, QColor colour) {
        QPainterPath strip;
        strip.moveTo(kGlassX + centreOffset * kRimRadiusX, kRimY);
        strip.lineTo(kGlassX + centreOffset * kRimRadiusX + width, kRimY);
        strip.lineTo(kGlassX + centreOffset * kFootRadiusX + width, kFootY);
        strip.lineTo(kGlassX + centreOffset * kFootRadiusX, kFootY);
        strip.closeSubpath();
        QLinearGradient sheen(kGlassX + centreOffset * kRimRadiusX, 0,
                              kGlassX + centreOffset * kRimRadiusX + width, 0);
        QColor clear = colour;
        clear.setAlpha(0);
        sheen.setColorAt(0, clear);
        sheen.setColorAt(0.5, colour);
        sheen.setColorAt(1, clear);
        painter.fillPath(strip, sheen);
    };
    wall(-1.0, 5, QColor(255, 255, 255, 200));
    wall(-0.74, 7, QColor(255, 255, 255, 170));
    wall(-0.55, 3, QColor(255, 255, 255, 90));
    wall(0.62, 4, QColor(255, 255, 255, 120));
    wall(0.93, 4, QColor(40, 60, 80, 120));
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 135, 150, 170), 0.9));
    painter.drawLine(QPointF(kGlassX - kRimRadiusX, kRimY),
                     QPointF(kGlassX - kFootRadiusX, kFootY));
    painter.setPen(QPen(QColor(70, 85, 100, 200), 1.0));
    painter.drawLine(QPointF(kGlassX + kRimRadiusX, kRimY),
                     QPointF(kGlassX + kFootRadiusX, kFootY));

    // Near half of the rim: a bright lip over a thin dark line.
    painter.setPen(QPen(QColor(90, 100, 115, 170), 1.0));
    painter.drawArc(glassEllipse(kRimY).adjusted(0, 1.2, 0, 1.2), 180 * 16, 180 * 16);
    painter.setPen(QPen(QColor(255, 255, 255, 240), 1.4));
    painter.drawArc(glassEllipse(kRimY), 180 * 16, 180 * 16);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1.8));
    painter.drawArc(glassEllipse(kRimY), 200 * 16, 35 * 16);
}

} // namespace

QImage drawPhoto(int scale) {
    using namespace photo;
    QImage image = filledImage(kSize, kWhite, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawWall(painter);
    drawTable(painter);
    drawGlassShadow(painter);
    drawGlassBody(painter, false);

    painter.save();
    painter.setClipPath(glassSilhouette(kWaterY, kInnerBottomY));
    drawStraw(painter, kSunkenStrawTop, kSunkenStrawBottom, kSunkenStrawWidth);
    painter.restore();
    drawWater(painter);

    painter.save();
    painter.setClipRect(QRectF(0, 0, kSize.width(), kStrawAtSurface.y()));
    drawStraw(painter, kStrawTop, kStrawAtSurface + QPointF(0, 2), kStrawWidth);
    painter.restore();
    // Where the straw enters the water it breaks the surface with a small bright ring.
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(kStrawAtSurface.x() - 1, kStrawAtSurface.y() - 0.5), 6, 1.6);

    drawGlassBody(painter, true);

    // Soft vignette draws the eye to the glass.
    QRadialGradient vignette(QPointF(kSize.width() / 2.0, kSize.height() / 2.0), 135);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 70));
    painter.fillRect(image.rect(), vignette);
    return image;
}
