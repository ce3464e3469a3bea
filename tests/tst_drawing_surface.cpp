// SPDX-License-Identifier: GPL-3.0-or-later
// The ray diagram painted on the drawing surface, at the display scale the test runs at (CTest
// runs it at 1 and at 2): at 1 the pixels of a few diagrams equal the reference images; at any
// scale the rays are three pixels wide in the diagram's coordinates and the disk's centre lies
// on the point of incidence.
#include "app/widgets/drawing_surface.h"
#include "app/widgets/picture_holder.h"
#include "app/widgets/surface_canvas.h"
#include "experiment/experiment_state.h"
#include "experiment/program_errors.h"
#include "experiment/ray_diagram.h"
#include "experiment/slider.h"

#include <QTest>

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
};

// The diagram drawn on a surface of the window's size, as after a move of the angle thumb; an
// error stops it, leaving what was drawn.
QImage drawn(const Pictures& pictures, const Controls& c) {
    DrawingSurface surface;
    surface.resize(535, 536);
    surface.setPictures(
        diagramPictures(pictures.disk, pictures.lamp, pictures.upper, pictures.lower));
    ExperimentState state;
    state.alfa = alfaFromAngleText(c.angle);
    try {
        SurfaceCanvas canvas(surface);
        drawRayDiagram(canvas, state, {!c.right, c.right, c.angle, c.n1, c.n2, 535});
    } catch (const ProgramError&) {
    }
    return surface.image();
}

// The device pixels of the diagram's column or row `at`: [first, last].
std::pair<int, int> devicePixels(int at, qreal ratio) {
    return {qRound(at * ratio), qRound((at + 1) * ratio) - 1};
}

const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kDiskAxis = qRgb(127, 127, 127);
const QRgb kGrey = qRgb(128, 128, 128);

} // namespace

Q_DECLARE_METATYPE(Controls)

class DrawingSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void imageHasTheDeviceSizeOfTheWidget();
    void pixelsEqualTheReference_data();
    void pixelsEqualTheReference();
    void raysAreThreeDiagramPixelsWide_data();
    void raysAreThreeDiagramPixelsWide();
    void diskCentreLiesOnThePointOfIncidence();
    void normalCoversTheDiskAxis();

private:
    Pictures m_pictures;
    qreal m_ratio = m_pictures.disk.devicePixelRatioF();
};

void DrawingSurfaceTest::imageHasTheDeviceSizeOfTheWidget() {
    const QImage image = drawn(m_pictures, {"0,0", "1,00", "1,00"});
    QCOMPARE(image.size(), (QSizeF(535, 536) * m_ratio).toSize());
    QCOMPARE(image.devicePixelRatio(), m_ratio);
}

void DrawingSurfaceTest::pixelsEqualTheReference_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Controls>("controls");
    // Both media, the refracted, reflected and incident rays in three colours.
    QTest::newRow("glass") << "glass" << Controls{"30,0", "1,50", "1,20"};
    // From the right, into a less dense medium beyond the limiting angle.
    QTest::newRow("total reflection") << "total" << Controls{"50,0", "1,50", "1,00", true};
    // Stopped by an error after the disk and the lamp.
    QTest::newRow("error part-way") << "error" << Controls{"30,0", "1,50", "abc"};
}

void DrawingSurfaceTest::pixelsEqualTheReference() {
    QFETCH(QString, name);
    QFETCH(Controls, controls);
    if (m_ratio != 1)
        QSKIP("the reference images are of the display scale 1");
    const QImage image = drawn(m_pictures, controls);
    const QImage reference =
        QImage(":/diagrams/diagram_" + name + ".png").convertToFormat(image.format());
    if (image != reference) {
        // Left for a look next to the test, and to replace the reference if the change is meant.
        image.save("diagram_" + name + ".png");
        QFAIL(qPrintable("differs from the reference; drawn as diagram_" + name + ".png"));
    }
}

void DrawingSurfaceTest::raysAreThreeDiagramPixelsWide_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("up to the lamp") << 150;
    QTest::newRow("straight on") << 400;
}

// At angle 0 both rays are vertical through column 267.
void DrawingSurfaceTest::raysAreThreeDiagramPixelsWide() {
    QFETCH(int, row);
    const QImage image = drawn(m_pictures, {"0,0", "1,00", "1,00"});
    const int y = devicePixels(row, m_ratio).first;
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == kYellow) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    QCOMPARE(last - first + 1, qRound(3 * m_ratio));
    const auto [middleFirst, middleLast] = devicePixels(267, m_ratio);
    QVERIFY(first < middleFirst && last > middleLast);
}

// The redraw stops after the disk and the lamp: no ray hides the disk's axes.
void DrawingSurfaceTest::diskCentreLiesOnThePointOfIncidence() {
    const QImage image = drawn(m_pictures, {"30,0", "1,50", "abc"});
    const auto [left, right] = devicePixels(267, m_ratio);
    const auto [top, bottom] = devicePixels(266, m_ratio);
    for (const int row : {100, 400}) {
        const int y = devicePixels(row, m_ratio).first;
        QCOMPARE(image.pixel(left - 1, y) == kDiskAxis, false);
        for (int x = left; x <= right; ++x)
            QCOMPARE(image.pixel(x, y), kDiskAxis);
        QCOMPARE(image.pixel(right + 1, y) == kDiskAxis, false);
    }
    for (const int column : {100, 450}) {
        const int x = devicePixels(column, m_ratio).first;
        QCOMPARE(image.pixel(x, top - 1) == kDiskAxis, false);
        for (int y = top; y <= bottom; ++y)
            QCOMPARE(image.pixel(x, y), kDiskAxis);
        QCOMPARE(image.pixel(x, bottom + 1) == kDiskAxis, false);
    }
}

// The normal in the upper medium, one pixel wide, is drawn over the disk's vertical axis and
// covers it exactly, as a line of the canvas covers the pixels its ends name.
void DrawingSurfaceTest::normalCoversTheDiskAxis() {
    const QImage image = drawn(m_pictures, {"30,0", "1,50", "1,00"});
    const auto [left, right] = devicePixels(267, m_ratio);
    for (const int row : {200, 230, 260}) {
        const int y = devicePixels(row, m_ratio).first;
        for (int x = devicePixels(250, m_ratio).first; x <= devicePixels(285, m_ratio).second; ++x)
            QCOMPARE(image.pixel(x, y) == kGrey, x >= left && x <= right);
    }
}

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawing_surface.moc"
