// SPDX-License-Identifier: GPL-3.0-or-later
// Greek glyphs of the worksheet. The holders make pure white transparent, so white is stored as
// alpha 0. The letter is scaled into its ink box and the box is checked on the rendered pixels.

#include "pictures.h"
#include "pixels.h"

#include <QPainter>
#include <QTransform>

namespace {

QImage drawGlyph(QChar letter, QSize size, QRect inkBoxAtOne, int scale) {
    // The fit is made in the pixels of the scale.
    const QRect wantedInk(inkBoxAtOne.topLeft() * scale, inkBoxAtOne.size() * scale);
    const QPainterPath outline = textPath(QString(letter), makeFont(kMathFamily, 400, false, true));
    const QRectF bounds = outline.boundingRect();
    const auto isInk = [](QRgb pixel) {
        return qAlpha(pixel) != 0 && pixel != qRgb(255, 255, 255);
    };

    // Start from the exact box and widen a side by a tenth of a pixel while the faint edge of the
    // curve still rounds to white there, narrow it while ink spills over.
    QRectF target(wantedInk.x(), wantedInk.y(), wantedInk.width(), wantedInk.height());
    for (int attempt = 0; attempt < 60; ++attempt) {
        QImage image = filledImage(size * scale, kWhite);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QTransform fit;
        fit.translate(target.left(), target.top());
        fit.scale(target.width() / bounds.width(), target.height() / bounds.height());
        fit.translate(-bounds.left(), -bounds.top());
        painter.fillPath(fit.map(outline), kBlack);
        painter.end();

        const QRect ink = inkBox(image, isInk);
        if (ink == wantedInk) {
            QImage glyph = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    if (glyph.pixel(x, y) == qRgb(255, 255, 255))
                        glyph.setPixel(x, y, qRgba(255, 255, 255, 0));
            return glyph;
        }
        const auto adjust = [](qreal& edge, int got, int want, qreal outward) {
            if (got != want)
                edge += (got < want ? -outward : outward) * 0.1;
        };
        qreal left = target.left(), top = target.top(), right = target.right(),
              bottom = target.bottom();
        adjust(left, ink.left(), wantedInk.left(), 1);
        adjust(top, ink.top(), wantedInk.top(), 1);
        adjust(right, ink.right(), wantedInk.right(), -1);
        adjust(bottom, ink.bottom(), wantedInk.bottom(), -1);
        target = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    qFatal("glyph %s does not fit its ink box", qPrintable(QString(letter)));
}

} // namespace

QImage drawGlyphAlpha(int scale) {
    return drawGlyph(QChar(0x03B1), {27, 24}, QRect(QPoint(4, 5), QPoint(22, 18)), scale);
}
QImage drawGlyphBeta(int scale) {
    return drawGlyph(QChar(0x03B2), {27, 34}, QRect(QPoint(2, 4), QPoint(22, 30)), scale);
}
