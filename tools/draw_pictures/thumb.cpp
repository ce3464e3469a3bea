// SPDX-License-Identifier: GPL-3.0-or-later
// Slider thumb: a pointer with its tip (column 5) up. The drag code and the layout rely on the tip
// column and on the exact transparent outline, so the thumb is set pixel by pixel from a rule
// that gives, at the scale 1, this map:
//     .....B.....    '.' transparent
//     .....B.....    'B' outline
//     ....aBa....    'b' outline on the shaded side
//     ...aBhBa...    'a' antialiasing outside the roof
//     ..aBhiiBa..    'i' inside
//     .aBhiiiiBa.    'h' highlight
//     aBhiiiiiiBa
//     Bhiiiiiiiib    rows 7 and 8
//     Biiiiiiiiib    rows 9 to 12
//     BBBBBBBBBBB    rows 13 and 14
// At the scale 2 the roof's edges climb one pixel a row, twice as finely.

#include "pictures.h"
#include "pixels.h"

#include <cmath>

namespace {

namespace thumb {
constexpr QSize kSize{11, 15};
constexpr qreal kAxisX = 5.5; // the middle of the tip column
constexpr int kRoofTop = 2;
constexpr int kBodyTop = 7;
constexpr int kBottomTop = 13;
constexpr QColor kOutline{150, 170, 226};
constexpr QColor kShadedOutline{140, 160, 220};
constexpr QColor kAntialiasing{200, 212, 242};
constexpr QColor kInside{210, 234, 250};
constexpr QColor kHighlight{230, 238, 246};
} // namespace thumb

std::optional<QColor> thumbColourAt(QPointF at) {
    using namespace thumb;
    const qreal fromAxis = std::abs(at.x() - kAxisX);
    if (at.y() < kRoofTop)
        return fromAxis <= 0.5 ? std::optional(kOutline) : std::nullopt;
    if (at.y() < kBodyTop) {
        // The roof widens by one pixel each side per row; inward from its edge lie the
        // antialiasing, the outline and, on the lit side, the highlight.
        const qreal halfWidth = at.y() - 1.5;
        const qreal inward = halfWidth - fromAxis;
        if (inward < 0)
            return std::nullopt;
        if (inward < 0.5)
            return kAntialiasing;
        if (inward < 1.5)
            return kOutline;
        return inward < 2.5 && at.x() < kAxisX + 0.5 ? kHighlight : kInside;
    }
    if (at.y() >= kBottomTop || at.x() < 1)
        return kOutline;
    if (at.x() >= kSize.width() - 1)
        return kShadedOutline;
    return at.y() < kBodyTop + 2 && at.x() < 2 ? kHighlight : kInside;
}

} // namespace

QImage drawThumb(int scale) {
    QImage image = filledImage(thumb::kSize, Qt::transparent, scale, QImage::Format_ARGB32);
    setPixels(image, thumbColourAt);
    return image;
}
