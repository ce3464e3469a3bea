// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the lab window and writes it into the folder given on the command line:
//     QT_QPA_PLATFORM=offscreen draw_pictures <assets-dir>
// One function per picture, which draws it at a scale of 1 or 2: at 2 the same drawing, in the
// picture's own coordinates, on twice as many pixels each way, written as "<name>@2x.png" for
// displays scaled above 1. The geometry other code relies on (disk centre, lamp centre, block
// edges, thumb tip, scale marks, glyph ink boxes) is kept in named constants, in the coordinates
// of the scale 1, and holds at 2 in doubled coordinates; the rest is artwork. The window icon is
// also drawn in the sizes a desktop asks for, into hicolor/.

#include "experiment/diagram_geometry.h"
#include "shared_values.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSet>
#include <QTextDocument>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr QColor kWhite{255, 255, 255};
constexpr QColor kBlack{0, 0, 0};

// ---------------------------------------------------------------------------------------------
// Helpers

// An image of the picture's size at the scale, for a painter to draw on in the picture's own
// coordinates.
QImage filledImage(QSize size, QColor fill, int scale = 1,
                   QImage::Format format = QImage::Format_RGB32) {
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// Sets each pixel for which colourAt gives a colour; colourAt takes the pixel's centre in the
// picture's own coordinates, so that one rule draws the picture at every scale.
void setPixels(QImage& image, const std::function<std::optional<QColor>(QPointF)>& colourAt) {
    const qreal scale = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const std::optional<QColor> colour =
                    colourAt({(x + 0.5) / scale, (y + 0.5) / scale}))
                image.setPixelColor(x, y, *colour);
}

QPointF polar(QPointF centre, qreal radius, qreal degreesFromUp) {
    const qreal radians = degreesFromUp * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

QFont makeFont(const QString& family, qreal pixelSize, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textPath(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Bounding box of the pixels for which isInk is true; empty if there are none.
QRect inkBox(const QImage& image, const std::function<bool(QRgb)>& isInk) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Three passes of a box blur approach a Gaussian; used for soft shadows.
void blur(QImage& image, int radius) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    std::vector<QRgb> line(static_cast<size_t>(std::max(w, h)));
    const auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h, count = horizontal ? h : w;
        for (int i = 0; i < count; ++i) {
            const auto at = [&](int j) -> QRgb& {
                return reinterpret_cast<QRgb*>(
                    image.scanLine(horizontal ? i : j))[horizontal ? j : i];
            };
            for (int j = 0; j < length; ++j)
                line[static_cast<size_t>(j)] = at(j);
            for (int j = 0; j < length; ++j) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = j - radius; k <= j + radius; ++k) {
                    const QRgb p = line[static_cast<size_t>(std::clamp(k, 0, length - 1))];
                    sum[0] += qAlpha(p);
                    sum[1] += qRed(p);
                    sum[2] += qGreen(p);
                    sum[3] += qBlue(p);
                }
                const int n = 2 * radius + 1;
                at(j) = qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Graduated disk: the protractor ring under the ray diagram. The diagram code puts the disk's
// centre on the point of incidence, so the centre and the two axis lines are exact.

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
    QFont font = makeFont("Liberation Serif", 100, true);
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

// ---------------------------------------------------------------------------------------------
// Lamp: red dot in a white ring with eight rays; the diagram code centres it on the lamp's place.

namespace lamp {
constexpr int kCentre = diagram::kLampCentre;
constexpr QSize kSize{2 * kCentre + 1, 2 * kCentre + 1};
constexpr QColor kRed{255, 0, 0};
constexpr QColor kDarkRed{176, 0, 0};
constexpr qreal kRingRadius = 6.5;
constexpr qreal kRayFrom = 8;
constexpr qreal kRayTo = 12;
} // namespace lamp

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

// ---------------------------------------------------------------------------------------------
// Medium blocks: half-disks of glass seen from the side. The diagram code lays their flat side on
// the boundary of the media and their axis (between columns 70 and 71) on the normal.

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

QImage drawUpperBlock(int scale) { return drawBlock(true, scale); }
QImage drawLowerBlock(int scale) { return drawBlock(false, scale); }

// ---------------------------------------------------------------------------------------------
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

QImage drawThumb(int scale) {
    QImage image = filledImage(thumb::kSize, Qt::transparent, scale, QImage::Format_ARGB32);
    setPixels(image, thumbColourAt);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Scales under the thumbs: marks and numbers near-black on a transparent background. The marks
// are what the drag code converts positions by, so they are set exactly; text is drawn without
// antialiasing so that a transparent holder shows no half-transparent fringe.

namespace scale {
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
} // namespace scale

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
        painter.setPen(scale::kInk);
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
            image.setPixelColor(x, y, ink ? scale::kInk : QColor(0, 0, 0, 0));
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
                image.setPixelColor(x, y, scale::kDigitHole);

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
        QFont font("Liberation Sans");
        font.setPixelSize(pixelSize);
        font.setStyleStrategy(QFont::NoAntialias);
        const int height = inkBox(scaleLabel("0123456789", font, scale), isOpaque).height();
        if (height > scale::kDigitHeight * scale)
            break;
        if (height == scale::kDigitHeight * scale)
            chosen = font;
    }
    if (!chosen)
        qFatal("no font size gives scale digits of the wanted height");
    return *chosen;
}

// Drawn in the pixels of the scale: the numbers are set pixel by pixel.
QImage drawScale(const ScaleLayout& layout, int scale) {
    using namespace scale;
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

QImage drawAngleScale(int scale) {
    return drawScale(
        {467, 5, 91, 5, 10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}}, scale);
}

QImage drawIndexScale(int scale) {
    return drawScale({318, 10, 31, 5, 10, {"1.0", "1.5", "2.0", "2.5"}}, scale);
}

// ---------------------------------------------------------------------------------------------
// Greek glyphs of the worksheet. The holders make pure white transparent, so white is stored as
// alpha 0. The letter is scaled into its ink box and the box is checked on the rendered pixels.

QImage drawGlyph(QChar letter, QSize size, QRect inkBoxAtOne, int scale) {
    // The fit is made in the pixels of the scale.
    const QRect wantedInk(inkBoxAtOne.topLeft() * scale, inkBoxAtOne.size() * scale);
    const QPainterPath outline =
        textPath(QString(letter), makeFont("DejaVu Serif", 400, false, true));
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

QImage drawGlyphAlpha(int scale) {
    return drawGlyph(QChar(0x03B1), {27, 24}, QRect(QPoint(4, 5), QPoint(22, 18)), scale);
}
QImage drawGlyphBeta(int scale) {
    return drawGlyph(QChar(0x03B2), {27, 34}, QRect(QPoint(2, 4), QPoint(22, 30)), scale);
}

// ---------------------------------------------------------------------------------------------
// Title artwork: two lines of glossy blue word-art on white.

namespace title {
constexpr QSize kSize{515, 72};
constexpr qreal kLeft = 2;
constexpr qreal kRightLimit = 510;
constexpr QPointF kShadowOffset{2.5, 2.5};
} // namespace title

QImage drawTitle(int scale) {
    using namespace title;
    struct Line {
        QString text;
        qreal inkTop;
        qreal inkBottom;
    };
    const std::array lines = {Line{"Экспериментальное измерение", 5, 31},
                              Line{"показателя преломления", 46, 67}};

    std::vector<QPainterPath> paths;
    for (const Line& line : lines) {
        const QPainterPath big = textPath(line.text, makeFont("Liberation Sans", 200, true));
        const QRectF bounds = big.boundingRect();
        const qreal shrink = (line.inkBottom - line.inkTop) / bounds.height();
        // Condensed only if the line would not fit otherwise.
        const qreal squeeze = std::min(1.0, (kRightLimit - kLeft) / (bounds.width() * shrink));
        QTransform fit;
        fit.translate(kLeft, line.inkTop);
        fit.scale(shrink * squeeze, shrink);
        fit.translate(-bounds.left(), -bounds.top());
        paths.push_back(fit.map(big));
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
        const qreal top = lines[i].inkTop, bottom = lines[i].inkBottom;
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

// ---------------------------------------------------------------------------------------------
// Photograph: a glass of blue-tinted water with a drinking straw that seems broken at the water
// surface, on a wooden table. Light comes from the upper left.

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

// ---------------------------------------------------------------------------------------------
// Procedure page: the written procedure of the lab work on cream paper.

namespace procedure {
constexpr QSize kSize{830, 569};
constexpr QColor kPaper{250, 238, 222};
constexpr QColor kPeach{244, 219, 193};
constexpr QColor kHeadingBlue{37, 81, 126};
constexpr QColor kText{18, 12, 17};
constexpr int kFrameLeft = 10;
constexpr int kFrameRight = 820;
constexpr int kFrameTop = 13;
constexpr int kFrameBottom = 556; // two rows: 556 and 557
constexpr int kDotSpacing = 14;
constexpr qreal kTextLeft = 36;
constexpr qreal kTextWidth = 760;
constexpr int kBodyPixelSize = 15;
} // namespace procedure

// One run of a formula: text in the math face, italic or upright, optionally as a subscript.
struct MathRun {
    QString text;
    bool italic = true;
    bool subscript = false;
};
using MathTerm = std::vector<MathRun>;

QFont mathFont(const MathRun& run, qreal size) {
    QFont font("DejaVu Serif");
    font.setPixelSize(qRound(run.subscript ? size * 0.62 : size));
    font.setItalic(run.italic);
    return font;
}

qreal termWidth(const MathTerm& term, qreal size) {
    qreal width = 0;
    for (const MathRun& run : term)
        width += QFontMetricsF(mathFont(run, size)).horizontalAdvance(run.text) + 0.5;
    return width;
}

void drawTerm(QPainter& painter, QPointF baseline, const MathTerm& term, qreal size) {
    for (const MathRun& run : term) {
        const QFont font = mathFont(run, size);
        painter.setFont(font);
        painter.drawText(baseline + QPointF(0, run.subscript ? size * 0.28 : 0), run.text);
        baseline.rx() += QFontMetricsF(font).horizontalAdvance(run.text) + 0.5;
    }
}

// The law of refraction, n21 = n2 / n1 = sin α / sin β, with built-up fractions, centred on
// centreX with its fraction bars on barY.
void drawLawOfRefraction(QPainter& painter, qreal centreX, qreal barY) {
    constexpr qreal kSize = 22;
    constexpr qreal kGap = 12;
    const MathTerm relative = {{"n"}, {"21", false, true}};
    const MathTerm second = {{"n"}, {"2", false, true}};
    const MathTerm first = {{"n"}, {"1", false, true}};
    const MathTerm sinAlpha = {{"sin\u2009", false}, {QString(QChar(0x03B1))}};
    const MathTerm sinBeta = {{"sin\u2009", false}, {QString(QChar(0x03B2))}};
    const MathTerm equals = {{"=", false}};

    const qreal fraction1 = std::max(termWidth(second, kSize), termWidth(first, kSize)) + 8;
    const qreal fraction2 = std::max(termWidth(sinAlpha, kSize), termWidth(sinBeta, kSize)) + 8;
    const qreal equalsWidth = termWidth(equals, kSize);
    const qreal total =
        termWidth(relative, kSize) + fraction1 + fraction2 + 2 * equalsWidth + 4 * kGap;
    const qreal mathAxis = kSize * 0.30; // height of the bar above the baseline of "n" and "="

    qreal x = centreX - total / 2;
    const auto inline_ = [&](const MathTerm& term) {
        drawTerm(painter, QPointF(x, barY + mathAxis), term, kSize);
        x += termWidth(term, kSize) + kGap;
    };
    const auto fraction = [&](const MathTerm& top, const MathTerm& bottom, qreal width) {
        painter.fillRect(QRectF(x, barY - 0.6, width, 1.2), painter.pen().color());
        drawTerm(painter, QPointF(x + (width - termWidth(top, kSize)) / 2, barY - 6), top, kSize);
        drawTerm(painter, QPointF(x + (width - termWidth(bottom, kSize)) / 2, barY + kSize + 1),
                 bottom, kSize);
        x += width + kGap;
    };
    inline_(relative);
    inline_(equals);
    fraction(second, first, fraction1);
    inline_(equals);
    fraction(sinAlpha, sinBeta, fraction2);
}

// Symbols in the running text are set in the face of the formula, so they read the same.
QString symbol(const QString& letter, const QString& index = {}) {
    const QString subscript = index.isEmpty() ? QString() : QString("<sub>%1</sub>").arg(index);
    return QString(
               "<span style=\"font-family: 'DejaVu Serif'; font-size: 14px\"><i>%1</i>%2</span>")
        .arg(letter, subscript);
}

// Paragraphs of the page as rich text, laid out to the text width; returns the height used.
qreal drawParagraphs(QPainter& painter, qreal top, const QString& html) {
    using namespace procedure;
    QTextDocument document;
    QFont body("Liberation Sans");
    body.setPixelSize(kBodyPixelSize);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setTextWidth(kTextWidth);
    document.setDefaultStyleSheet(
        QString("p { margin-top: 0px; margin-bottom: 5px; color: rgb(%1,%2,%3); }")
            .arg(kText.red())
            .arg(kText.green())
            .arg(kText.blue()));
    document.setHtml(html);
    painter.save();
    painter.translate(kTextLeft, top);
    document.drawContents(&painter);
    painter.restore();
    return document.size().height();
}

QImage drawProcedure(int scale) {
    using namespace procedure;
    QImage image = filledImage(kSize, kPaper, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Sparse dots on a staggered grid, on the framed part of the page only.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPeach);
    for (int row = 0; row * kDotSpacing + 6 < kFrameBottom - 4; ++row) {
        const qreal y = row * kDotSpacing + 6;
        for (int column = 0; column * kDotSpacing < kSize.width(); ++column) {
            const qreal x = column * kDotSpacing + (row % 2 ? kDotSpacing / 2.0 : 0) + 4;
            painter.drawEllipse(QPointF(x, y), 1.1, 1.1);
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(kFrameLeft, kFrameTop, 1, kFrameBottom + 2 - kFrameTop, kPeach);
    painter.fillRect(kFrameRight, kFrameTop, 1, kFrameBottom + 2 - kFrameTop, kPeach);
    painter.fillRect(kFrameLeft, kFrameTop, kFrameRight - kFrameLeft + 1, 1, kPeach);
    painter.fillRect(kFrameLeft, kFrameBottom, kFrameRight - kFrameLeft + 1, 2, kPeach);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont heading("Liberation Sans");
    heading.setPixelSize(24);
    heading.setBold(true);
    heading.setItalic(true);
    painter.setFont(heading);
    painter.setPen(kHeadingBlue);
    painter.drawText(QPointF(kTextLeft - 8, 46), "Ход работы:");

    const QString n21 = symbol("n", "21"), n1 = symbol("n", "1"), n2 = symbol("n", "2");
    const QString alpha = symbol("α"), beta = symbol("β");
    const QString indent = "<p align=\"justify\" style=\"text-indent: 28px\">";

    qreal y = 64;
    y += drawParagraphs(painter, y,
                        indent +
                            "Виртуальный лабораторный стенд позволяет экспериментально изучить "
                            "преломление света на границе двух прозрачных сред. Луч лампы падает "
                            "на границу сред в центре градуированного диска; углы падения и "
                            "преломления отсчитываются по шкале диска от перпендикуляра к границе "
                            "сред.</p>" +
                            indent +
                            "Показатель преломления второй среды относительно первой находят по "
                            "закону преломления света:</p>");

    painter.setPen(kText);
    drawLawOfRefraction(painter, kTextLeft + kTextWidth / 2, y + 30);
    y += 72;

    // The meanings line up under the first symbol after "где".
    const QString symbols =
        "<table style=\"margin-left: 28px\" cellspacing=\"0\" cellpadding=\"1\">"
        "<tr><td>где&nbsp;</td><td>%1 — относительный показатель преломления второй среды "
        "относительно первой;</td></tr>"
        "<tr><td></td><td>%2 и %3 — абсолютные показатели преломления второй и первой "
        "среды;</td></tr>"
        "<tr><td></td><td>%4 — угол падения;</td></tr>"
        "<tr><td></td><td>%5 — угол преломления.</td></tr></table>";
    y += drawParagraphs(painter, y, symbols.arg(n21, n2, n1, alpha, beta)) + 12;

    // Numbered steps hang: a wrapped line starts under the text, not under the number.
    const QString step = "<p style=\"margin-left: 45px; text-indent: -17px\">";
    const QString steps =
        indent + "Выполните опыт в следующем порядке.</p>" + step +
        "1. Установите ползунок %1 на значение 1, а ползунок %2 — на значение 1,5.</p>" + step +
        "2. Поверните лампу влево примерно на 40°. Занесите в таблицу значения угла падения и "
        "угла преломления.</p>" +
        step +
        "3. С помощью калькулятора вычислите синусы обоих углов и занесите их в таблицу.</p>" +
        step +
        "4. По значениям синусов вычислите по закону преломления показатель преломления второй "
        "среды относительно первой и занесите его в поле %3.</p>" +
        step + "5. Проверьте результат кнопкой «Проверить».</p>" + step +
        "6. Повторите опыт при других углах падения и других абсолютных показателях преломления "
        "обеих сред, каждый раз измеряя относительный показатель преломления, и убедитесь в "
        "справедливости закона преломления.</p>";
    y += drawParagraphs(painter, y, steps.arg(n1, n2, n21));
    if (y > kFrameBottom - 6)
        qFatal("the procedure text runs over the frame (ends at row %d)", qRound(y));
    return image;
}

// ---------------------------------------------------------------------------------------------
// Window icon: the photograph, small, on a dark ground inside a thin pale-green frame. Drawn at
// any size in pixels: the places below are those of the 48-pixel icon, and the frame stays a
// line about a 48th of the icon wide, at least one pixel.

namespace icon {
constexpr int kSide = 48;
constexpr QColor kGround{24, 28, 36};
constexpr QColor kFrame{178, 226, 170};
constexpr QRect kPictureArea{4, 3, 40, 42};
constexpr QRect kGlassInPhoto{18, 0, 140, 196};
constexpr std::array kDesktopSizes = kDesktopIconSizes;
} // namespace icon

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

// An ICO file with one 24-bit image and an all-zero 1-bit mask: fully opaque everywhere, and
// readable by every version of Windows without a PNG payload.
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

// ---------------------------------------------------------------------------------------------

struct Picture {
    const char* name; // of the file, without ".png"
    QImage (*draw)(int scale);
};

constexpr std::array kPictures = {
    Picture{"disk", drawDisk},
    Picture{"lamp", drawLamp},
    Picture{"block_upper", drawUpperBlock},
    Picture{"block_lower", drawLowerBlock},
    Picture{"thumb", drawThumb},
    Picture{"scale_angle", drawAngleScale},
    Picture{"scale_index", drawIndexScale},
    Picture{"glyph_alpha", drawGlyphAlpha},
    Picture{"glyph_beta", drawGlyphBeta},
    Picture{"title", drawTitle},
    Picture{"photo", drawPhoto},
    Picture{"procedure", drawProcedure},
    Picture{"icon", drawIcon},
};

// An opaque picture of at most 256 colours is stored with a palette: the same pixels, and
// far less for the lab to inflate when it starts.
QImage forStorage(const QImage& picture) {
    if (picture.hasAlphaChannel())
        return picture;
    QSet<QRgb> colors;
    for (int y = 0; y < picture.height() && colors.size() <= 256; ++y)
        for (int x = 0; x < picture.width() && colors.size() <= 256; ++x)
            colors.insert(picture.pixel(x, y));
    if (colors.size() > 256)
        return picture;
    QList<QRgb> palette(colors.begin(), colors.end());
    std::sort(palette.begin(), palette.end());
    return picture.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_pictures <assets-dir>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "no such folder: " << folder.path() << '\n';
        return 1;
    }
    const auto save = [&](const QImage& image, const QString& path) {
        if (forStorage(image).save(path, "PNG"))
            return true;
        err << "cannot write " << path << '\n';
        return false;
    };
    for (const Picture& picture : kPictures) {
        const QString name = QString::fromLatin1(picture.name);
        if (!save(picture.draw(1), folder.filePath(name + ".png")) ||
            !save(picture.draw(2), folder.filePath(name + "@2x.png")))
            return 1;
    }
    if (!folder.exists("hicolor") && !folder.mkdir("hicolor")) {
        err << "cannot make " << folder.filePath("hicolor") << '\n';
        return 1;
    }
    for (const int side : icon::kDesktopSizes) {
        if (!save(drawIconOfSide(side), folder.filePath(QString("hicolor/%1x%1.png").arg(side))))
            return 1;
    }
    QFile ico(folder.filePath("icon.ico"));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(icoFile(drawIcon(1))) < 0) {
        err << "cannot write " << ico.fileName() << '\n';
        return 1;
    }
    return 0;
}
