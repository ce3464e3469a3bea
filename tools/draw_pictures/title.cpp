// SPDX-License-Identifier: GPL-3.0-or-later
// Title artwork: two lines of glossy blue word-art on white.

#include "pictures.h"
#include "pixels.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

namespace {

namespace title {
constexpr QSize kSize{515, 72};
constexpr qreal kLeft = 2;
constexpr qreal kRightLimit = 510;
constexpr QPointF kShadowOffset{2.5, 2.5};
} // namespace title

} // namespace

QImage drawTitle(const PictureWords& words, const PictureWords& source, int scale) {
    using namespace title;
    // The rows the ink of the source language's lines fills.
    struct Band {
        qreal inkTop;
        qreal inkBottom;
    };
    constexpr std::array<Band, 2> bands = {Band{5, 31}, Band{46, 67}};

    QFont font = makeFont(kSansFamily, 200, true);
    font.setFamilies(wordFamilies(words.language));
    std::vector<QPainterPath> paths;
    for (size_t i = 0; i < bands.size(); ++i) {
        const QString& text = words.titleLines[qsizetype(i)];
        requireLetters(font, text, "the title of " + words.language);
        const QPainterPath big = textPath(text, font);
        const QRectF bounds = big.boundingRect();
        // Every language's line takes the letter size and the baseline of the source language's
        // line, so that the letters of all languages are alike. Ideographs have no ascenders or
        // descenders, and stand taller than the source's letters: a line of them fills the rows
        // the source line's ink fills.
        const QList<uint> characters = text.toUcs4();
        const bool ideographs = std::all_of(characters.cbegin(), characters.cend(), [](uint c) {
            return QChar::script(c) == QChar::Script_Han;
        });
        const QRectF sourceBounds =
            ideographs ? bounds : textPath(source.titleLines[qsizetype(i)], font).boundingRect();
        const qreal shrink = (bands[i].inkBottom - bands[i].inkTop) / sourceBounds.height();
        // Condensed only if the line would not fit otherwise.
        const qreal squeeze = std::min(1.0, (kRightLimit - kLeft) / (bounds.width() * shrink));
        if (squeeze < 1)
            qWarning("the title's line \"%s\" of %s is narrowed to %d%%", qPrintable(text),
                     qPrintable(words.language), qRound(squeeze * 100));
        QTransform fit;
        fit.translate(kLeft, bands[i].inkTop);
        fit.scale(shrink * squeeze, shrink);
        fit.translate(-bounds.left(), -sourceBounds.top());
        paths.push_back(fit.map(big));
        // Room for the outline above, and below no lower than the source language's descenders.
        const QRectF ink = paths.back().boundingRect();
        if (ink.top() < 1.5 || ink.bottom() > kSize.height() - 4)
            qFatal("the title's line \"%s\" of %s is too tall for the artwork", qPrintable(text),
                   qPrintable(words.language));
    }

    QImage shadow = filledImage(kSize, Qt::transparent, scale, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QPainterPath& path : paths)
            painter.fillPath(path.translated(kShadowOffset), QColor(40, 50, 70, 120));
    }
    blur(shadow, scale);

    QImage image = filledImage(kSize, kWhite, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, shadow);
    for (size_t i = 0; i < paths.size(); ++i) {
        const QPainterPath& path = paths[i];
        const qreal top = bands[i].inkTop, bottom = bands[i].inkBottom;
        painter.strokePath(
            path, QPen(QColor(214, 228, 250), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient body(0, top, 0, bottom);
        body.setColorAt(0.00, QColor(92, 150, 226));
        body.setColorAt(0.30, QColor(36, 82, 176));
        body.setColorAt(0.55, QColor(12, 38, 118));
        body.setColorAt(0.80, QColor(40, 96, 190));
        body.setColorAt(1.00, QColor(120, 176, 238));
        painter.fillPath(path, body);

        // Gloss: a pale sheen over the upper part of the letters.
        QLinearGradient sheen(0, top, 0, top + (bottom - top) * 0.5);
        sheen.setColorAt(0.0, QColor(255, 255, 255, 150));
        sheen.setColorAt(0.7, QColor(255, 255, 255, 40));
        sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.save();
        painter.setClipPath(path);
        painter.fillRect(QRectF(0, top, kSize.width(), (bottom - top) * 0.5), sheen);
        painter.restore();
        painter.strokePath(path, QPen(QColor(8, 30, 90, 90), 0.6));
    }
    return image;
}
