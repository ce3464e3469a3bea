// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/shape_rect.h"

#include <QPainter>

namespace {
// The inactive-caption gradient colour of the classic Windows desktop's palette.
constexpr QColor kBorderColor(215, 228, 242);
} // namespace

void ShapeRect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(kBorderColor, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
