// What a redraw changed: every pixel that differs between two redraws of the diagram lies in
// the region shown again, and that region stays small when little changed.
#include "experiment_state.h"
#include "painter_canvas.h"
#include "program_errors.h"
#include "ray_diagram.h"
#include "redraw_damage.h"
#include "slider.h"

#include <QTest>
#include <cstring>
#include <optional>

namespace {

// Compares what a surface looks like before and after a redraw with the region that redraw
// reports. Surface ties one image to one damage record: each redraw draws through a PainterCanvas
// over both, then takes the region from finishRedraw. Because the image is drawn in place, a test
// has to copy it before the next redraw. changedOutside then looks for a changed pixel the region
// misses, and area measures how much the region takes.
struct Controls {
    QString angle;
    QString n1;
    QString n2;
    bool right = false;
};

// All four pictures are loaded on the first call, whichever is asked for, and live until the
// program ends, so the returned reference stays valid.
const QImage& picture(DiagramPicture which) {
    static const auto load = [](const char* name, QImage::Format format) {
        return QImage(QStringLiteral(":/pictures/") + QLatin1String(name)).convertToFormat(format);
    };
    static const QImage disk = load("disk.png", QImage::Format_RGB32);
    static const QImage lamp = load("lamp.png", QImage::Format_ARGB32_Premultiplied);
    static const QImage upper = load("block_upper.png", QImage::Format_ARGB32_Premultiplied);
    static const QImage lower = load("block_lower.png", QImage::Format_ARGB32_Premultiplied);
    switch (which) {
    case DiagramPicture::Disk:
        return disk;
    case DiagramPicture::Lamp:
        return lamp;
    case DiagramPicture::UpperBlock:
        return upper;
    case DiagramPicture::LowerBlock:
        break;
    }
    return lower;
}

// A drawing surface as the window keeps it: the image and the record of its redraws.
struct Surface {
    QImage image{535, 536, QImage::Format_RGB32};
    // Takes its size from the image, so the image has to be declared before it.
    RedrawDamage damage{image.size()};
    ExperimentState state;

    // Redraws as after a move of the angle thumb, an error leaving what was drawn, and returns
    // the region to show again.
    QRegion redraw(const Controls& c) {
        // Outside the try block: an error from the angle text would leave redraw, while one thrown
        // during drawing is caught below.
        state.alfa = alfaFromAngleText(c.angle);
        {
            // The inner block ends the canvas before finishRedraw is called, also when drawing
            // throws.
            PainterCanvas canvas(image, damage, picture);
            try {
                drawRayDiagram(canvas, state, {!c.right, c.right, c.angle, c.n1, c.n2, 535});
            } catch (const ProgramError&) {
            }
        }
        return damage.finishRedraw();
    }
};

// The first pixel that differs between the two images and lies outside the region, if any.
std::optional<QPoint> changedOutside(const QImage& before, const QImage& after,
                                     const QRegion& region) {
    // Both images must have the same size and 32-bit pixels. A row of 535 pixels is 2140 bytes,
    // and rows that are equal byte for byte skip the search by pixel.
    const auto rowBytes = std::size_t(after.width()) * sizeof(QRgb);
    for (int y = 0; y < after.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(was, is, rowBytes) == 0)
            continue;
        for (int x = 0; x < after.width(); ++x)
            if (was[x] != is[x] && !region.contains(QPoint(x, y)))
                return QPoint(x, y);
    }
    return std::nullopt;
}

QByteArray describe(std::optional<QPoint> pixel) {
    return pixel ? QByteArray::number(pixel->x()) + ',' + QByteArray::number(pixel->y()) : "none";
}

// The rectangles of a QRegion don't overlap, so their areas add up exactly; an empty region gives
// 0.
qint64 area(const QRegion& region) {
    qint64 total = 0;
    for (const QRect& rect : region)
        total += qint64(rect.width()) * rect.height();
    return total;
}

} // namespace

Q_DECLARE_METATYPE(Controls)

class RedrawDamageTest : public QObject {
    Q_OBJECT

private slots:
    void firstRedrawIsShownWhole();
    void coversEveryChangedPixel_data();
    void coversEveryChangedPixel();
    void coversEveryStepOfTheThumb();
    void newSizeIsShownWhole();
};

void RedrawDamageTest::firstRedrawIsShownWhole() {
    Surface surface;
    QCOMPARE(surface.redraw({"0,0", "1,00", "1,00"}), QRegion(surface.image.rect()));
}

void RedrawDamageTest::coversEveryChangedPixel_data() {
    QTest::addColumn<Controls>("before");
    QTest::addColumn<Controls>("after");
    // The most of the surface the region may take, in percent.
    QTest::addColumn<int>("share");

    const Controls glass{"30,0", "1,50", "1,20"};
    // A share of 0 demands an empty region, while 100 leaves only the coverage to check.
    QTest::newRow("same again") << glass << glass << 0;
    QTest::newRow("one degree on") << glass << Controls{"31,0", "1,50", "1,20"} << 50;
    QTest::newRow("other side") << glass << Controls{"30,0", "1,50", "1,20", true} << 100;
    QTest::newRow("straight on to oblique")
        << Controls{"0,0", "1,00", "1,50"} << Controls{"0,2", "1,00", "1,50"} << 50;
    // The limiting angle is asin(1.00 / 1.50) = 41.81 degrees, so the two angles lie on either
    // side of it.
    QTest::newRow("limiting angle to total reflection")
        << Controls{"41,8", "1,50", "1,00"} << Controls{"42,0", "1,50", "1,00"} << 100;
    QTest::newRow("grazing incidence")
        << Controls{"89,8", "1,00", "1,33"} << Controls{"90,0", "1,00", "1,33"} << 100;
    QTest::newRow("media come in") << Controls{"20,0", "1,00", "1,00"} << glass << 100;
    // The second redraw stops at the error, yet what it drew or cleared before that must lie in
    // the region.
    QTest::newRow("error part-way") << glass << Controls{"30,0", "0", "1,20"} << 100;
    QTest::newRow("after an error") << Controls{"30,0", "1,50", "abc"} << glass << 100;
}

void RedrawDamageTest::coversEveryChangedPixel() {
    QFETCH(Controls, before);
    QFETCH(Controls, after);
    QFETCH(int, share);

    Surface surface;
    surface.redraw(before);
    // A deep copy, since the next redraw draws into the same image.
    const QImage shown = surface.image.copy();
    const QRegion damage = surface.redraw(after);

    const std::optional<QPoint> missed = changedOutside(shown, surface.image, damage);
    QVERIFY2(!missed, "changed outside the region: " + describe(missed));
    // Multiplied out to avoid a rounding division: a share of 50 allows 143380 of the 535 * 536 =
    // 286760 pixels.
    QVERIFY(area(damage) * 100 <= qint64(share) * area(QRegion(surface.image.rect())));
}

// Every step of the angle thumb over its whole range, on either side.
void RedrawDamageTest::coversEveryStepOfTheThumb() {
    for (const bool right : {false, true}) {
        // A fresh surface for each side, so the first step is a first redraw, whose region is the
        // whole image.
        Surface surface;
        QImage shown = surface.image.copy();
        for (int left = kAngleSlider.minLeft; left <= kAngleSlider.maxLeft; ++left) {
            const QRegion damage = surface.redraw({angleText(left), "1,50", "1,20", right});
            const std::optional<QPoint> missed = changedOutside(shown, surface.image, damage);
            QVERIFY2(!missed, angleText(left).toUtf8() + ": changed outside the region at " +
                                  describe(missed));
            // Each step is compared with the one just before it, not with the first.
            shown = surface.image.copy();
        }
    }
}

void RedrawDamageTest::newSizeIsShownWhole() {
    Surface surface;
    surface.redraw({"30,0", "1,50", "1,20"});
    surface.damage.reset(QSize(100, 80));
    // Called directly, with no canvas and nothing drawn: the new size alone must make the region
    // whole.
    surface.damage.beginRedraw();
    QCOMPARE(surface.damage.finishRedraw(), QRegion(0, 0, 100, 80));
}

QTEST_MAIN(RedrawDamageTest)
#include "tst_redraw_damage.moc"
