// SPDX-License-Identifier: GPL-3.0-or-later
// Scales under the thumbs: marks and numbers near-black on a transparent background. The marks
// are what the drag code converts positions by, so they are set exactly; text is drawn without
// antialiasing so that a transparent holder shows no half-transparent fringe.

#include "pictures.h"
#include "pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

namespace slider_scale {
constexpr int kHeight = 22;
constexpr int kFirstMarkX = 7;
constexpr int kShortMarkTop = 17;
constexpr int kMediumMarkTop = 14;
constexpr int kLongMarkTop = 12;
constexpr int kMarkBottom = 20;
constexpr int kDigitTop = 1;
constexpr int kDigitHeight = 10;
constexpr int kBaseRow = 21;
constexpr QColor kInk{2, 2, 2};
constexpr QColor kDigitHole{250, 250, 250};
constexpr QColor kBaseLine{230, 230, 230};
} // namespace slider_scale

struct ScaleLayout {
    int width;
    int markSpacing;
    int markCount;
    int marksPerMedium;
    int marksPerLong;
    std::vector<QString> numbers; // one per long mark, from the first
};

bool isOpaque(QRgb pixel) { return qAlpha(pixel) != 0; }

// One character rendered without antialiasing and cut to its ink columns: ink opaque, the inside
// of a digit near-white, the rest transparent. Every character stands on the same baseline row.
QImage scaleCharacter(QChar character, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(character) + 8, metrics.height() + 8,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(slider_scale::kInk);
        painter.drawText(4, 4 + metrics.ascent(), QString(character));
    }
    // Snap to fully opaque ink, then flood the background from the border (4-connected); what the
    // flood cannot reach is the inside of a digit.
    const int width = image.width();
    std::vector<char> outside(static_cast<size_t>(width * image.height()), 0);
    std::vector<QPoint> pending;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const bool ink = qAlpha(image.pixel(x, y)) >= 128;
            image.setPixelColor(x, y, ink ? slider_scale::kInk : QColor(0, 0, 0, 0));
            if (!ink && (x == 0 || y == 0 || x == width - 1 || y == image.height() - 1))
                pending.emplace_back(x, y);
        }
    }
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!image.rect().contains(p) || qAlpha(image.pixel(p)) != 0)
            continue;
        char& reached = outside[static_cast<size_t>(p.y() * width + p.x())];
        if (reached)
            continue;
        reached = 1;
        pending.insert(pending.end(),
                       {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x)
            if (qAlpha(image.pixel(x, y)) == 0 && !outside[static_cast<size_t>(y * width + x)])
                image.setPixelColor(x, y, slider_scale::kDigitHole);

    const QRect ink = inkBox(image, isOpaque);
    return image.copy(ink.left(), 0, ink.width(), image.height());
}

// Characters set side by side with fixed gaps: two pixels between digits, one on each side of a
// decimal point, which keeps "1.0" narrow enough to centre over the first mark; twice as much at
// the scale 2.
QImage scaleLabel(const QString& text, const QFont& font, int scale) {
    std::vector<QImage> characters;
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        characters.push_back(scaleCharacter(text[i], font));
        width += characters.back().width();
        if (i > 0)
            width += (text[i] == '.' || text[i - 1] == '.' ? 1 : 2) * scale;
    }
    QImage label(width, characters.front().height(), QImage::Format_ARGB32);
    label.fill(Qt::transparent);
    QPainter painter(&label);
    int x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            x += (text[i] == '.' || text[i - 1] == '.' ? 1 : 2) * scale;
        const QImage& character = characters[static_cast<size_t>(i)];
        painter.drawImage(x, 0, character);
        x += character.width();
    }
    return label;
}

// The largest pixel size at which the digits of this face are kDigitHeight rows tall at the
// scale; the larger sizes draw rounder digits.
QFont scaleFont(int scale) {
    std::optional<QFont> chosen;
    for (int pixelSize = 8 * scale; pixelSize < 30 * scale; ++pixelSize) {
        QFont font(kSansFamily);
        font.setPixelSize(pixelSize);
        font.setStyleStrategy(QFont::NoAntialias);
        const int height = inkBox(scaleLabel("0123456789", font, scale), isOpaque).height();
        if (height > slider_scale::kDigitHeight * scale)
            break;
        if (height == slider_scale::kDigitHeight * scale)
            chosen = font;
    }
    if (!chosen)
        qFatal("no font size gives scale digits of the wanted height");
    return *chosen;
}

// Drawn in the pixels of the scale: the numbers are set pixel by pixel.
QImage drawScale(const ScaleLayout& layout, int scale) {
    using namespace slider_scale;
    QImage image = filledImage(QSize(layout.width, kHeight) * scale, Qt::transparent, 1,
                               QImage::Format_ARGB32);
    QPainter painter(&image);
    const auto fill = [&](int left, int top, int width, int height, QColor colour) {
        painter.fillRect(left * scale, top * scale, width * scale, height * scale, colour);
    };
    for (int k = 0; k < layout.markCount; ++k) {
        const int x = kFirstMarkX + k * layout.markSpacing;
        const int top = k % layout.marksPerLong == 0     ? kLongMarkTop
                        : k % layout.marksPerMedium == 0 ? kMediumMarkTop
                                                         : kShortMarkTop;
        fill(x, top, 1, kMarkBottom - top + 1, kInk);
    }
    fill(0, kBaseRow, layout.width, 1, kBaseLine);

    const QFont font = scaleFont(scale);
    for (size_t i = 0; i < layout.numbers.size(); ++i) {
        const QImage label = scaleLabel(layout.numbers[i], font, scale);
        const QRect ink = inkBox(label, isOpaque);
        const int markX =
            kFirstMarkX + static_cast<int>(i) * layout.marksPerLong * layout.markSpacing;
        // The ink's middle over the middle of the mark's pixels, half a pixel right if need be;
        // at the scale 2 the first number of the index scale is a pixel too wide for that and
        // stays at the picture's edge.
        const int centred = (2 * markX * scale + scale - ink.width() + 1) / 2;
        const int left = std::clamp(centred, 0, image.width() - ink.width());
        painter.drawImage(QPoint(left, kDigitTop * scale), label, ink);
    }
    return image;
}

} // namespace

QImage drawAngleScale(int scale) {
    return drawScale(
        {467, 5, 91, 5, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}}, scale);
}

QImage drawIndexScale(int scale) {
    return drawScale({318, 10, 31, 5, 10, {"1.0", "1.5", "2.0", "2.5"}}, scale);
}
