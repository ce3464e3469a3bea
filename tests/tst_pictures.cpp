// The embedded pictures: sizes, transparency, and the pixel geometry that the ray diagram, the
// sliders and the worksheet rely on.

#include <QImage>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

QImage picture(const QString& fileName) {
    return QImage(":/pictures/" + fileName).convertToFormat(QImage::Format_ARGB32);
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

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void opaque_data();
    void opaque();
    void diskAxesAndRing();
    void lampCentre();
    void blocks_data();
    void blocks();
    void thumbShape();
    void scales_data();
    void scales();
    void glyphs_data();
    void glyphs();
};

void TestPictures::sizes_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::addRow("disk") << "disk.png" << QSize(515, 516);
    QTest::addRow("lamp") << "lamp.png" << QSize(27, 27);
    QTest::addRow("upper block") << "block_upper.png" << QSize(142, 71);
    QTest::addRow("lower block") << "block_lower.png" << QSize(142, 71);
    QTest::addRow("thumb") << "thumb.png" << QSize(11, 15);
    QTest::addRow("angle scale") << "scale_angle.png" << QSize(467, 22);
    QTest::addRow("index scale") << "scale_index.png" << QSize(318, 22);
    QTest::addRow("alpha") << "glyph_alpha.png" << QSize(27, 24);
    QTest::addRow("beta") << "glyph_beta.png" << QSize(27, 34);
    QTest::addRow("title") << "title.png" << QSize(515, 72);
    QTest::addRow("photo") << "photo.png" << QSize(175, 200);
    QTest::addRow("procedure") << "procedure.png" << QSize(830, 569);
    QTest::addRow("icon") << "icon.png" << QSize(48, 48);
}

void TestPictures::sizes() {
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QCOMPARE(picture(fileName).size(), size);
}

void TestPictures::opaque_data() {
    QTest::addColumn<QString>("fileName");
    for (const char* name : {"disk.png", "lamp.png", "block_upper.png", "block_lower.png",
                             "title.png", "photo.png", "procedure.png", "icon.png"})
        QTest::addRow("%s", name) << QString(name);
}

void TestPictures::opaque() {
    QFETCH(QString, fileName);
    const QImage image = picture(fileName);
    QVERIFY(!image.isNull());
    QCOMPARE(firstNotOpaque(image), QPoint(-1, -1));
}

// The disk's centre (257, 256) lands on the point of incidence; its axes are the normal and the
// boundary. Samples avoid the ring band (radius 189 to 209 on the axes).
void TestPictures::diskAxesAndRing() {
    const QImage disk = picture("disk.png");
    const QRgb axis = qRgb(127, 127, 127);
    for (const int y : {0, 20, 100, 250, 256, 262, 400, 500, 515})
        QCOMPARE(disk.pixel(257, y), axis);
    for (const int x : {0, 20, 100, 251, 257, 263, 420, 500, 514})
        QCOMPARE(disk.pixel(x, 256), axis);

    // Between the 5-degree marks: bright on both circles, dark inside the band. The circles are
    // antialiased, so the brightest pixel next to the exact radius is taken.
    const QPointF centre(257.5, 256.5);
    const auto brightest = [&](qreal radius, qreal degrees) {
        const qreal radians = degrees * std::numbers::pi / 180;
        const QPointF at = centre + radius * QPointF(std::sin(radians), -std::cos(radians));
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

void TestPictures::lampCentre() { QCOMPARE(picture("lamp.png").pixel(13, 13), qRgb(255, 0, 0)); }

void TestPictures::blocks_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("flatRow");
    QTest::addColumn<int>("farRow");
    QTest::addColumn<int>("farFirst");
    QTest::addColumn<int>("farLast");
    QTest::addRow("upper") << "block_upper.png" << 70 << 0 << 61 << 80;
    QTest::addRow("lower") << "block_lower.png" << 0 << 70 << 59 << 82;
}

// The flat side lies on the boundary line and the axis between columns 70 and 71 on the normal.
void TestPictures::blocks() {
    QFETCH(QString, fileName);
    QFETCH(int, flatRow);
    QFETCH(int, farRow);
    QFETCH(int, farFirst);
    QFETCH(int, farLast);
    const QImage block = picture(fileName);
    const int last = block.width() - 1;

    for (int x = 0; x <= last; ++x)
        QCOMPARE(block.pixel(x, flatRow), qRgb(130, 130, 130));
    QVERIFY(isBlack(block.pixel(0, farRow)));
    QVERIFY(isBlack(block.pixel(last, farRow)));
    QVERIFY(isBlack(block.pixel(farFirst - 1, farRow)));
    QVERIFY(isBlack(block.pixel(farLast + 1, farRow)));
    for (int x = farFirst; x <= farLast; ++x)
        QVERIFY(!isBlack(block.pixel(x, farRow)));

    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x <= last; ++x)
            QCOMPARE(isBlack(block.pixel(x, y)), isBlack(block.pixel(last - x, y)));
}

// Tip in column 5 over rows 0 and 1, a roof widening by a pixel each side per row from row 2,
// full width from row 6; everything outside (40 pixels) transparent, the rest opaque.
void TestPictures::thumbShape() {
    const QImage thumb = picture("thumb.png");
    int transparent = 0;
    for (int y = 0; y < thumb.height(); ++y) {
        for (int x = 0; x < thumb.width(); ++x) {
            const int halfWidth = y < 2 ? 0 : y - 1;
            const bool inside = std::abs(x - 5) <= halfWidth;
            QCOMPARE(qAlpha(thumb.pixel(x, y)), inside ? 255 : 0);
            transparent += inside ? 0 : 1;
        }
    }
    QCOMPARE(transparent, 40);
}

void TestPictures::scales_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("lastMark");
    QTest::addRow("angle") << "scale_angle.png" << 5 << 90;
    QTest::addRow("index") << "scale_index.png" << 10 << 30;
}

// The sliders turn thumb positions into values by these marks: first at column 7, then every
// `spacing` pixels; every fifth mark longer from row 14, every tenth from row 12.
void TestPictures::scales() {
    QFETCH(QString, fileName);
    QFETCH(int, spacing);
    QFETCH(int, lastMark);
    const QImage scale = picture(fileName);
    const QRgb ink = qRgb(2, 2, 2);

    for (const int k : {0, 1, 5, 10, lastMark - 1, lastMark}) {
        const int x = 7 + spacing * k;
        const int top = k % 10 == 0 ? 12 : k % 5 == 0 ? 14 : 17;
        for (int y = top; y <= 20; ++y)
            QCOMPARE(scale.pixel(x, y), ink);
        QCOMPARE(qAlpha(scale.pixel(x, top - 1)), 0);
    }
    for (int x = 0; x < scale.width(); ++x) {
        const bool onMark = x >= 7 && x <= 7 + spacing * lastMark && (x - 7) % spacing == 0;
        for (int y = 17; y <= 20; ++y)
            QCOMPARE(qAlpha(scale.pixel(x, y)), onMark ? 255 : 0);
        QCOMPARE(scale.pixel(x, 21), qRgb(230, 230, 230));
        QCOMPARE(qAlpha(scale.pixel(x, 0)), 0);
        QCOMPARE(qAlpha(scale.pixel(x, 11)), 0);
    }
    // No half-transparent fringe for the holder to show.
    QVERIFY(onlyFullyOpaqueOrTransparent(scale));
}

void TestPictures::glyphs_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QRect>("ink");
    QTest::addRow("alpha") << "glyph_alpha.png" << QRect(QPoint(4, 5), QPoint(22, 18));
    QTest::addRow("beta") << "glyph_beta.png" << QRect(QPoint(2, 4), QPoint(22, 30));
}

// The worksheet shows the glyphs with white transparent: only the ink is opaque.
void TestPictures::glyphs() {
    QFETCH(QString, fileName);
    QFETCH(QRect, ink);
    const QImage glyph = picture(fileName);
    QCOMPARE(opaqueBox(glyph), ink);
    QCOMPARE(qAlpha(glyph.pixel(0, glyph.height() - 1)), 0);
    QVERIFY(onlyFullyOpaqueOrTransparent(glyph));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
