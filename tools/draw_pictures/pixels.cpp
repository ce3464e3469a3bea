// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing helpers the pictures share.

#include "pixels.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// Creates images whose device pixel ratio carries the scale, so painters and setPixels work in
// picture coordinates, while inkBox and blur count the image's own pixels, twice as many each way
// at scale 2. Fonts follow an order: addCarriedFonts fills the table of families by language that
// wordFamilies reads, so it has to run first, once the Qt application object exists.
// requireLetters then checks a finished font against its text and ends the program on a gap.
QImage filledImage(QSize size, QColor fill, int scale, QImage::Format format) {
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void setPixels(QImage& image, const std::function<std::optional<QColor>(QPointF)>& colourAt) {
    const qreal scale = image.devicePixelRatio();
    // Half a pixel is added before dividing to hit the centre: at scale 2, column 3 is asked for
    // at 1.75. Pixels without a colour keep what they had.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const std::optional<QColor> colour =
                    colourAt({(x + 0.5) / scale, (y + 0.5) / scale}))
                image.setPixelColor(x, y, *colour);
}

QPointF polar(QPointF centre, qreal radius, qreal degreesFromUp) {
    const qreal radians = degreesFromUp * std::numbers::pi / 180.0;
    // y grows downwards, hence the minus: 0 degrees gives (0, -radius), 90 gives (radius, 0).
    return centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

namespace {

const QString kCarriedFonts = QStringLiteral(":/fonts");

// Adds the fonts in a folder of the carried ones and returns their families.
QStringList addFontsIn(const QDir& carried) {
    QStringList families;
    for (const QString& file : carried.entryList(QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(carried.filePath(file));
        if (id < 0)
            qFatal("the carried font %s cannot be read", qPrintable(carried.filePath(file)));
        // Several files, such as a regular and a bold, may share a family; it is listed once, at
        // its first place.
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    return families;
}

QHash<QString, QStringList>& languageFamilies() {
    static QHash<QString, QStringList> families;
    return families;
}

} // namespace

void addCarriedFonts() {
    const QDir carried(kCarriedFonts);
    // The families found here are dropped, as callers name them by constants; below, each
    // subfolder's name becomes the language key.
    addFontsIn(carried);
    for (const QString& language : carried.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        languageFamilies().insert(language, addFontsIn(QDir(carried.filePath(language))));
}

QStringList wordFamilies(const QString& language) {
    // A language without a folder yields an empty list, leaving the Sans alone.
    return QStringList{kSansFamily} + languageFamilies().value(language);
}

QFont makeFont(const QString& family, qreal pixelSize, bool bold, bool italic) {
    QFont font(family);
    // Qt takes whole pixel sizes above zero: 14.6 becomes 15, and 0.3 is raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void requireLetters(const QFont& font, const QString& text, const QString& what) {
    QList<QRawFont> faces;
    for (const QString& family : font.families()) {
        // Each family is resolved alone, because Qt silently substitutes another face for an
        // unknown name; comparing names exposes that.
        QFont single = font;
        single.setFamilies({family});
        faces.append(QRawFont::fromFont(single));
        if (faces.back().familyName() != family)
            qFatal("the face %s for %s is not carried", qPrintable(family), qPrintable(what));
    }
    // UCS-4 keeps a letter outside the basic plane whole instead of as two surrogates.
    for (const char32_t letter : text.toUcs4())
        if (!QChar::isSpace(letter) &&
            std::none_of(faces.cbegin(), faces.cend(),
                         [&](const QRawFont& face) { return face.supportsCharacter(letter); }))
            qFatal("%s %s has no letter U+%04X for %s", qPrintable(font.families().join(", ")),
                   qPrintable(faces.front().styleName()), unsigned(letter), qPrintable(what));
}

QPainterPath textPath(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QRect inkBox(const QImage& image, const std::function<bool(QRgb)>& isInk) {
    // The box starts inside out, so the first ink pixel sets all four sides and right stays -1 if
    // there is none.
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

void blur(QImage& image, int radius) {
    // Premultiplied colours average correctly across transparent edges, and 32 bits a pixel is
    // what the cast to QRgb below relies on.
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
            // The line is copied first, since writing at(j) would otherwise feed blurred values
            // into its neighbours' sums.
            for (int j = 0; j < length; ++j)
                line[static_cast<size_t>(j)] = at(j);
            for (int j = 0; j < length; ++j) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = j - radius; k <= j + radius; ++k) {
                    // Past the ends the edge pixel repeats, so n values are always summed: radius
                    // 2 at j = 0 reads 0, 0, 0, 1, 2.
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
    // Each round widens the reach by the radius: radius 4 spreads ink up to 12 pixels each way.
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}
