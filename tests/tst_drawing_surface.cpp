// The drawing surface: painting only what a redraw changed leaves the pixels of a drawing made
// from scratch, the region painted and shown again stays small when little changed, and drawing
// put off until the image is first needed leaves the same pixels too.
#include "drawing_surface.h"
#include "experiment_state.h"
#include "picture_holder.h"
#include "program_errors.h"
#include "ray_diagram.h"
#include "slider.h"
#include "surface_canvas.h"

#include <QTest>
#include <optional>

namespace {

struct Controls {
    QString angle;
    QString n1;
    QString n2;
    bool right = false;
};

// The four pictures of the diagram, as the window holds them.
struct Pictures {
    PictureHolder disk, lamp, upper, lower;

    Pictures() {
        disk.setPicture(QStringLiteral(":/pictures/disk.png"));
        lamp.setPicture(QStringLiteral(":/pictures/lamp.png"));
        upper.setPicture(QStringLiteral(":/pictures/block_upper.png"));
        lower.setPicture(QStringLiteral(":/pictures/block_lower.png"));
    }

    const PictureHolder& operator()(DiagramPicture picture) const {
        switch (picture) {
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
};

// A drawing surface of the window's size with the experiment it shows.
struct Diagram {
    DrawingSurface surface;
    ExperimentState state;

    explicit Diagram(const Pictures& pictures) {
        surface.resize(535, 536);
        surface.setPictures([&pictures](DiagramPicture picture) -> const PictureHolder& {
            return pictures(picture);
        });
    }

    // Redraws as after a move of the angle thumb, an error leaving what was drawn, and returns
    // the region shown again.
    QRegion redraw(const Controls& c) {
        state.alfa = alfaFromAngleText(c.angle);
        surface.beginRedraw();
        SurfaceCanvas canvas(surface);
        try {
            drawRayDiagram(canvas, state, {!c.right, c.right, c.angle, c.n1, c.n2, 535});
        } catch (const ProgramError&) {
        }
        return surface.finishRedraw();
    }
};

// The diagram drawn on a new surface.
QImage fromScratch(const Pictures& pictures, const Controls& controls) {
    Diagram diagram(pictures);
    diagram.surface.image();
    diagram.redraw(controls);
    return diagram.surface.image();
}

// The first pixel where the two images differ, if any.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (left[x] != right[x])
                return QPoint(x, y);
    }
    return std::nullopt;
}

QByteArray describe(std::optional<QPoint> pixel) {
    return pixel ? QByteArray::number(pixel->x()) + ',' + QByteArray::number(pixel->y()) : "none";
}

qint64 area(const QRegion& region) {
    qint64 total = 0;
    for (const QRect& rect : region)
        total += qint64(rect.width()) * rect.height();
    return total;
}

const Controls kGlass{"30,0", "1,50", "1,20"};

} // namespace

Q_DECLARE_METATYPE(Controls)

class DrawingSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void firstRedrawIsShownWhole();
    void paintsAsFromScratch_data();
    void paintsAsFromScratch();
    void paintsAsFromScratchAtEveryStepOfTheThumb();
    void putOffDrawingLeavesTheSamePixels_data();
    void putOffDrawingLeavesTheSamePixels();

private:
    Pictures m_pictures;
};

void DrawingSurfaceTest::firstRedrawIsShownWhole() {
    Diagram diagram(m_pictures);
    QCOMPARE(diagram.redraw({"0,0", "1,00", "1,00"}), QRegion(0, 0, 535, 536));
}

void DrawingSurfaceTest::paintsAsFromScratch_data() {
    QTest::addColumn<Controls>("before");
    QTest::addColumn<Controls>("after");
    // The most of the surface the region may take, in percent.
    QTest::addColumn<int>("share");

    QTest::newRow("same again") << kGlass << kGlass << 0;
    QTest::newRow("one degree on") << kGlass << Controls{"31,0", "1,50", "1,20"} << 20;
    QTest::newRow("other side") << kGlass << Controls{"30,0", "1,50", "1,20", true} << 100;
    QTest::newRow("straight on to oblique")
        << Controls{"0,0", "1,00", "1,50"} << Controls{"0,2", "1,00", "1,50"} << 5;
    QTest::newRow("limiting angle to total reflection")
        << Controls{"41,8", "1,50", "1,00"} << Controls{"42,0", "1,50", "1,00"} << 100;
    QTest::newRow("grazing incidence")
        << Controls{"89,8", "1,00", "1,33"} << Controls{"90,0", "1,00", "1,33"} << 100;
    QTest::newRow("media come in") << Controls{"20,0", "1,00", "1,00"} << kGlass << 100;
    QTest::newRow("error part-way") << kGlass << Controls{"30,0", "0", "1,20"} << 100;
    QTest::newRow("after an error") << Controls{"30,0", "1,50", "abc"} << kGlass << 100;
}

void DrawingSurfaceTest::paintsAsFromScratch() {
    QFETCH(Controls, before);
    QFETCH(Controls, after);
    QFETCH(int, share);

    Diagram diagram(m_pictures);
    diagram.surface.image();
    diagram.redraw(before);
    const QRegion changed = diagram.redraw(after);

    const std::optional<QPoint> differs =
        firstDifference(diagram.surface.image(), fromScratch(m_pictures, after));
    QVERIFY2(!differs, "differs at " + describe(differs));
    QVERIFY(area(changed) * 100 <= qint64(share) * 535 * 536);
}

// Every step of the angle thumb over its whole range, on either side.
void DrawingSurfaceTest::paintsAsFromScratchAtEveryStepOfTheThumb() {
    for (const bool right : {false, true}) {
        Diagram diagram(m_pictures);
        diagram.surface.image();
        for (int left = kAngleSlider.minLeft; left <= kAngleSlider.maxLeft; ++left) {
            const Controls controls{angleText(left), "1,50", "1,20", right};
            diagram.redraw(controls);
            const std::optional<QPoint> differs =
                firstDifference(diagram.surface.image(), fromScratch(m_pictures, controls));
            QVERIFY2(!differs, controls.angle.toUtf8() + ": differs at " + describe(differs));
        }
    }
}

void DrawingSurfaceTest::putOffDrawingLeavesTheSamePixels_data() {
    QTest::addColumn<QList<Controls>>("redraws");

    QTest::newRow("start-up") << QList<Controls>{{"0,0", "1,00", "1,00"}};
    QTest::newRow("several") << QList<Controls>{
        {"0,0", "1,00", "1,00"}, kGlass, {"45,0", "1,00", "1,50", true}};
    QTest::newRow("last stopped by an error") << QList<Controls>{kGlass, {"60,0", "1,50", "0"}};
    QTest::newRow("stopped by an error, then drawn")
        << QList<Controls>{{"60,0", "0", "1,50"}, kGlass};
}

void DrawingSurfaceTest::putOffDrawingLeavesTheSamePixels() {
    QFETCH(QList<Controls>, redraws);

    Diagram drawnAtOnce(m_pictures);
    drawnAtOnce.surface.image();
    Diagram putOff(m_pictures);
    for (const Controls& controls : redraws) {
        drawnAtOnce.redraw(controls);
        putOff.redraw(controls);
    }
    QCOMPARE(putOff.surface.image(), drawnAtOnce.surface.image());
}

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawing_surface.moc"
