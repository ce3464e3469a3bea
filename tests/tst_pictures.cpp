// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded pictures at 1x and 2x: sizes, transparency, and the pixel geometry that the ray
// diagram, the sliders and the worksheet rely on, which at 2x holds in doubled coordinates. The
// pictures with words, the title artwork and the procedure page, are checked in every language.

#include "shared_values.h"

#include <QImage>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// The picture of that name at the scale 1 or 2.
QImage picture(const QString& name, int scale) {
    const QString file = scale == 1 ? name + ".png" : name + "@" + QString::number(scale) + "x.png";
    return QImage(":/pictures/" + file).convertToFormat(QImage::Format_ARGB32);
}

// The pictures with words in a language of the lab. Those of the source language are the
// window's own; the others are read from the assets where the picture tool draws them.
QImage languagePicture(const QString& language, const QString& name, int scale) {
    if (language == QLatin1String(kLanguages.front()))
        return picture(name, scale);
    const QString file = scale == 1 ? name + ".png" : name + "@" + QString::number(scale) + "x.png";
    return QImage(QStringLiteral(LAB_SOURCE_DIR "/assets/i18n/") + language + "/" + file)
        .convertToFormat(QImage::Format_ARGB32);
}

// Adds a row of the given values at both scales, the first column being the scale.
template <typename... Values> void addAtBothScales(const char* row, const Values&... values) {
    (QTest::addRow("%s", row) << 1 << ... << values);
    (QTest::addRow("%s@2x", row) << 2 << ... << values);
}

bool isBlack(QRgb pixel) { return pixel == qRgb(0, 0, 0); }

// Bounding box of the pixels that are not fully transparent.
QRect opaqueBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The first pixel that is not fully opaque, or (-1, -1).
QPoint firstNotOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return {x, y};
    return {-1, -1};
}

bool onlyFullyOpaqueOrTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int alpha = qAlpha(image.pixel(x, y)); alpha != 0 && alpha != 255)
                return false;
    return true;
}

// Just the scale, for tests that need no other data.
void addBothScales() {
    QTest::addColumn<int>("scale");
    QTest::addRow("1x") << 1;
    QTest::addRow("2x") << 2;
}

// Every language at both scales.
void addLanguagesAtBothScales() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale");
    for (const char* language : kLanguages) {
        QTest::addRow("%s", language) << QString::fromLatin1(language) << 1;
        QTest::addRow("%s@2x", language) << QString::fromLatin1(language) << 2;
    }
}

// The device pixels of the picture's column or row `at` at the scale: [first, last].
std::pair<int, int> pixelsOf(int at, int scale) { return {at * scale, at * scale + scale - 1}; }

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void opaque_data();
    void opaque();
    void diskAxesAndRing_data() { addBothScales(); }
    void diskAxesAndRing();
    void lampCentre_data() { addBothScales(); }
    void lampCentre();
    void blocks_data();
    void blocks();
    void thumbShape_data() { addBothScales(); }
    void thumbShape();
    void scales_data();
    void scales();
    void glyphs_data();
    void glyphs();
    void title_data() { addLanguagesAtBothScales(); }
    void title();
    void procedure_data() { addLanguagesAtBothScales(); }
    void procedure();
};

void PicturesTest::sizes_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    addAtBothScales("disk", QString("disk"), QSize(515, 516));
    addAtBothScales("lamp", QString("lamp"), QSize(27, 27));
    addAtBothScales("upper block", QString("block_upper"), QSize(142, 71));
    addAtBothScales("lower block", QString("block_lower"), QSize(142, 71));
    addAtBothScales("thumb", QString("thumb"), QSize(11, 15));
    addAtBothScales("angle scale", QString("scale_angle"), QSize(467, 22));
    addAtBothScales("index scale", QString("scale_index"), QSize(318, 22));
    addAtBothScales("alpha", QString("glyph_alpha"), QSize(27, 24));
    addAtBothScales("beta", QString("glyph_beta"), QSize(27, 34));
    addAtBothScales("title", QString("title"), QSize(515, 72));
    addAtBothScales("photo", QString("photo"), QSize(175, 200));
    addAtBothScales("procedure", QString("procedure"), QSize(830, 569));
    addAtBothScales("icon", QString("icon"), QSize(48, 48));
}

void PicturesTest::sizes() {
    QFETCH(int, scale);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(picture(name, scale).size(), size * scale);
}

void PicturesTest::opaque_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"disk", "lamp", "block_upper", "block_lower", "title", "photo", "procedure", "icon"})
        addAtBothScales(name, QString(name));
}

void PicturesTest::opaque() {
    QFETCH(int, scale);
    QFETCH(QString, name);
    const QImage image = picture(name, scale);
    QVERIFY(!image.isNull());
    QCOMPARE(firstNotOpaque(image), QPoint(-1, -1));
}

// The disk's centre (257, 256) lands on the point of incidence; its axes are the normal and the
// boundary. Samples avoid the ring band (radius 189 to 209 on the axes).
void PicturesTest::diskAxesAndRing() {
    QFETCH(int, scale);
    const QImage disk = picture("disk", scale);
    const QRgb axis = qRgb(127, 127, 127);
    const auto [left, right] = pixelsOf(257, scale);
    const auto [top, bottom] = pixelsOf(256, scale);
    // Each axis is one pixel wide, two at 2x; beside the crossing its neighbours are not axis.
    for (const int y : {0, 20, 100, 250, 256, 262, 400, 500, 515}) {
        for (int x = left; x <= right; ++x)
            QCOMPARE(disk.pixel(x, y * scale), axis);
        if (y != 256)
            QVERIFY(disk.pixel(left - 1, y * scale) != axis &&
                    disk.pixel(right + 1, y * scale) != axis);
    }
    for (const int x : {0, 20, 100, 251, 257, 263, 420, 500, 514}) {
        for (int y = top; y <= bottom; ++y)
            QCOMPARE(disk.pixel(x * scale, y), axis);
        if (x != 257)
            QVERIFY(disk.pixel(x * scale, top - 1) != axis &&
                    disk.pixel(x * scale, bottom + 1) != axis);
    }

    // Between the 5-degree marks: bright on both circles, dark inside the band. The circles are
    // antialiased, so the brightest pixel next to the exact radius is taken.
    const QPointF centre = QPointF(257.5, 256.5) * scale;
    const auto brightest = [&](qreal radius, qreal degrees) {
        const qreal radians = degrees * std::numbers::pi / 180;
        const QPointF at = centre + radius * scale * QPointF(std::sin(radians), -std::cos(radians));
        const int x = int(std::floor(at.x())), y = int(std::floor(at.y()));
        int best = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                best = std::max(best, qGray(disk.pixel(x + dx, y + dy)));
        return best;
    };
    for (const qreal degrees : {17.0, 133.0, 222.0, 311.0}) {
        QVERIFY2(brightest(197, degrees) >= 200, qPrintable(QString::number(degrees)));
        QVERIFY2(brightest(209, degrees) >= 200, qPrintable(QString::number(degrees)));
        QVERIFY2(brightest(203, degrees) <= 40, qPrintable(QString::number(degrees)));
    }
}

void PicturesTest::lampCentre() {
    QFETCH(int, scale);
    const QImage lamp = picture("lamp", scale);
    const auto [first, last] = pixelsOf(13, scale);
    for (int y = first; y <= last; ++y)
        for (int x = first; x <= last; ++x)
            QCOMPARE(lamp.pixel(x, y), qRgb(255, 0, 0));
}

void PicturesTest::blocks_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flatRow");
    QTest::addColumn<int>("farRow");
    QTest::addColumn<int>("farFirst");
    QTest::addColumn<int>("farLast");
    addAtBothScales("upper", QString("block_upper"), 70, 0, 61, 80);
    addAtBothScales("lower", QString("block_lower"), 0, 70, 59, 82);
}

// The flat side lies on the boundary line and the axis between columns 70 and 71 on the normal.
// The curved side reaches the far row over the columns given: at 2x its outer half within them,
// and its two halves together over all of them.
void PicturesTest::blocks() {
    QFETCH(int, scale);
    QFETCH(QString, name);
    QFETCH(int, flatRow);
    QFETCH(int, farRow);
    QFETCH(int, farFirst);
    QFETCH(int, farLast);
    const QImage block = picture(name, scale);
    const int last = block.width() - 1;

    const auto [flatTop, flatBottom] = pixelsOf(flatRow, scale);
    for (int y = flatTop; y <= flatBottom; ++y)
        for (int x = 0; x <= last; ++x)
            QCOMPARE(block.pixel(x, y), qRgb(130, 130, 130));

    const auto [farTop, farBottom] = pixelsOf(farRow, scale);
    const int outer = farRow == 0 ? farTop : farBottom;
    const auto [first, lastOfFar] =
        std::pair(pixelsOf(farFirst, scale).first, pixelsOf(farLast, scale).second);
    for (int x = 0; x <= last; ++x) {
        const bool within = x >= first && x <= lastOfFar;
        if (!within)
            QVERIFY2(isBlack(block.pixel(x, outer)), qPrintable(QString::number(x)));
        bool reached = false;
        for (int y = farTop; y <= farBottom; ++y)
            reached = reached || !isBlack(block.pixel(x, y));
        if (within)
            QVERIFY2(reached, qPrintable(QString::number(x)));
    }

    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x <= last; ++x)
            QCOMPARE(isBlack(block.pixel(x, y)), isBlack(block.pixel(last - x, y)));
}

// The tip is column 5 over rows 0 and 1; from row 2 the roof widens by a pixel each side per row
// of the picture's pixels (at 2x twice as finely), up to the full width, which it keeps to the
// bottom. Every row's shape lies centred on the tip column; outside it (40 pixels at 1x) is
// transparent, the rest opaque.
void PicturesTest::thumbShape() {
    QFETCH(int, scale);
    const QImage thumb = picture("thumb", scale);
    const int fullWidth = 11 * scale;
    int width = scale;
    int transparent = 0;
    for (int y = 0; y < thumb.height(); ++y) {
        if (y >= 2 * scale)
            width = std::min(width + 2, fullWidth);
        const int left = (fullWidth - width) / 2;
        for (int x = 0; x < thumb.width(); ++x) {
            const bool inside = x >= left && x < left + width;
            QCOMPARE(qAlpha(thumb.pixel(x, y)), inside ? 255 : 0);
            transparent += inside ? 0 : 1;
        }
    }
    if (scale == 1)
        QCOMPARE(transparent, 40);
}

void PicturesTest::scales_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("lastMark");
    addAtBothScales("angle", QString("scale_angle"), 5, 90);
    addAtBothScales("index", QString("scale_index"), 10, 30);
}

// The sliders turn thumb positions into values by these marks: first at column 7, then every
// `spacing` pixels; every fifth mark longer from row 14, every tenth from row 12.
void PicturesTest::scales() {
    QFETCH(int, scale);
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(int, lastMark);
    const QImage image = picture(name, scale);
    const QRgb ink = qRgb(2, 2, 2);

    const int bottom = pixelsOf(20, scale).second;
    for (const int k : {0, 1, 5, 10, lastMark - 1, lastMark}) {
        const auto [left, right] = pixelsOf(7 + spacing * k, scale);
        const int top = (k % 10 == 0 ? 12 : k % 5 == 0 ? 14 : 17) * scale;
        for (int x = left; x <= right; ++x) {
            for (int y = top; y <= bottom; ++y)
                QCOMPARE(image.pixel(x, y), ink);
            QCOMPARE(qAlpha(image.pixel(x, top - 1)), 0);
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        const int column = x / scale;
        const bool onMark =
            column >= 7 && column <= 7 + spacing * lastMark && (column - 7) % spacing == 0;
        for (int y = 17 * scale; y <= bottom; ++y)
            QCOMPARE(qAlpha(image.pixel(x, y)), onMark ? 255 : 0);
        for (int y = 21 * scale; y < 22 * scale; ++y)
            QCOMPARE(image.pixel(x, y), qRgb(230, 230, 230));
        QCOMPARE(qAlpha(image.pixel(x, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(x, pixelsOf(11, scale).second)), 0);
    }
    // No half-transparent fringe for the holder to show.
    QVERIFY(onlyFullyOpaqueOrTransparent(image));
}

void PicturesTest::glyphs_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ink");
    addAtBothScales("alpha", QString("glyph_alpha"), QRect(QPoint(4, 5), QPoint(22, 18)));
    addAtBothScales("beta", QString("glyph_beta"), QRect(QPoint(2, 4), QPoint(22, 30)));
}

// The worksheet shows the glyphs with white transparent: only the ink is opaque.
void PicturesTest::glyphs() {
    QFETCH(int, scale);
    QFETCH(QString, name);
    QFETCH(QRect, ink);
    const QImage glyph = picture(name, scale);
    QCOMPARE(opaqueBox(glyph), QRect(ink.topLeft() * scale, ink.size() * scale));
    QCOMPARE(qAlpha(glyph.pixel(0, glyph.height() - 1)), 0);
    QVERIFY(onlyFullyOpaqueOrTransparent(glyph));
}

// Two lines of word-art on white, each starting at the left edge: the first within rows 3 to 32,
// the second within rows 39 to 68, so that no letter is cut at an edge of the artwork or runs into
// the other line.
void PicturesTest::title() {
    QFETCH(QString, language);
    QFETCH(int, scale);
    const QImage title = languagePicture(language, "title", scale);
    QCOMPARE(title.size(), QSize(515, 72) * scale);
    QCOMPARE(firstNotOpaque(title), QPoint(-1, -1));
    QCOMPARE(title.pixel(0, 0), qRgb(255, 255, 255));

    // The letters' body is blue; their outline, their shadow and the white are not.
    const auto isLetter = [](QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 60; };
    const auto lineBox = [&](int firstRow, int lastRow) {
        QRect box;
        for (int y = firstRow * scale; y < (lastRow + 1) * scale; ++y)
            for (int x = 0; x < title.width(); ++x)
                if (isLetter(title.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect first = lineBox(0, 35), second = lineBox(36, 71);
    const QRect firstBand(QPoint(0, 3), QPoint(511, 32)),
        secondBand(QPoint(0, 39), QPoint(511, 68));
    for (const auto& [line, band] : {std::pair(first, firstBand), std::pair(second, secondBand)}) {
        QVERIFY(line.isValid());
        QCOMPARE(line.left(), 2 * scale);
        QVERIFY2(QRect(band.topLeft() * scale, band.size() * scale).contains(line),
                 qPrintable(QString("letters at %1,%2 to %3,%4")
                                .arg(line.left())
                                .arg(line.top())
                                .arg(line.right())
                                .arg(line.bottom())));
    }
}

// Cream paper inside a peach frame at columns 10 and 820, row 13 and rows 556 and 557, plain below
// it; the words inside the frame, clear of it; and the law of refraction with its two fraction
// bars side by side, centred on the text, with no words beside it.
void PicturesTest::procedure() {
    QFETCH(QString, language);
    QFETCH(int, scale);
    const QImage page = languagePicture(language, "procedure", scale);
    QCOMPARE(page.size(), QSize(830, 569) * scale);
    QCOMPARE(firstNotOpaque(page), QPoint(-1, -1));

    const QRgb peach = qRgb(244, 219, 193);
    for (const int column : {10, 820})
        for (int y = 13 * scale; y < 558 * scale; ++y)
            for (int x = column * scale; x < (column + 1) * scale; ++x)
                QCOMPARE(page.pixel(x, y), peach);
    for (const int row : {13, 556, 557})
        for (int y = row * scale; y < (row + 1) * scale; ++y)
            for (int x = 10 * scale; x < 821 * scale; ++x)
                QCOMPARE(page.pixel(x, y), peach);
    for (int y = 558 * scale; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            QCOMPARE(page.pixel(x, y), qRgb(250, 238, 222));

    // The dark ink of the words and the formula.
    const auto isDark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 140; };
    const auto darkBox = [&](int firstRow, int lastRow) {
        QRect box;
        for (int y = firstRow; y <= lastRow; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (isDark(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect inside(QPoint(20, 20) * scale, QPoint(806, 551) * scale - QPoint(1, 1));
    QVERIFY(inside.contains(darkBox(0, page.height() - 1)));

    // The fraction bars: the first row with dark runs of 20 pixels or more in the columns where
    // the formula stands, exactly two. Elsewhere the heading's bold ideographs have strokes as
    // long.
    int barRow = -1;
    QList<int> barStarts;
    for (int y = 0; y < page.height() && barRow < 0; ++y) {
        int run = 0;
        for (int x = 300 * scale; x < 535 * scale; ++x) {
            run = isDark(x, y) ? run + 1 : 0;
            if (run == 20 * scale)
                barStarts << x - run + 1;
        }
        if (!barStarts.isEmpty())
            barRow = y;
    }
    QCOMPARE(barStarts.size(), 2);
    // From the line above to the line below the formula, only the formula: about 210 pixels
    // wide, centred on the text's middle column 416.
    const QRect formula = darkBox(barRow - 27 * scale, barRow + 38 * scale);
    QVERIFY2(
        formula.left() >= 300 * scale && formula.right() < 535 * scale,
        qPrintable(QString("ink from column %1 to %2").arg(formula.left()).arg(formula.right())));
    QVERIFY(qAbs(formula.left() + formula.right() + 1 - 833 * scale) <= 4 * scale);
    for (const int start : barStarts)
        QVERIFY(formula.left() < start && start < formula.right());
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
