// SPDX-License-Identifier: GPL-3.0-or-later
// The ray diagram, stated exactly through a canvas that records every line and picture.
#include "experiment/experiment_state.h"
#include "experiment/program_errors.h"
#include "experiment/ray_diagram.h"
#include "experiment/slider.h"
#include "recording_canvas.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QTest>
#include <cstring>
#include <map>
#include <tuple>

// Checks the ray diagram by drawing into a recording canvas and comparing the recorded calls, not
// rendered pixels. A fresh state and canvas are made for each drawing, so no diagram inherits
// indices, lamp position or pen from another. Controls reach the drawing as texts, while the lamp
// angle alfa travels separately in the state, and the tests exercise both agreeing and disagreeing
// values. Hand-written cases state exact lines, colours and leftovers after errors; a final sweep
// digests the records for every angle thumb position and both sides. Expected lists are in drawing
// order, so swapping two draw calls fails a test even if the picture looks the same.
Q_DECLARE_METATYPE(DrawnLine)
Q_DECLARE_METATYPE(Rgb)

namespace {

// Full yellow, expected of the incident ray and of rays that lose no brightness: straight on,
// totally reflected or along the boundary.
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kGrey{128, 128, 128};

// A dimmed ray keeps red and green equal and blue at zero, so one number states its brightness.
Rgb yellowish(int v) { return {v, v, 0}; }
// Each ray is recorded from the point of incidence (267, 266) outwards, the incident one too,
// which therefore ends at the lamp. Lamp ends lie 234 pixels away and other ends 600: at 30
// degrees the lamp is at 267 - 117 = 150, and the reflected ray ends at 267 + 300 = 567.
DrawnLine ray(int x, int y, Rgb color) { return {267, 266, x, y, color, 3}; }

// The boundary spans the width of 535 that Redraw passes in the controls; changing one without the
// other breaks the comparisons.
const DrawnLine kUpperBoundary{0, 266, 535, 266, kGrey, 3};
const DrawnLine kUpperNormal{267, 196, 267, 266, kGrey, 1};
// Each medium draws its own boundary. With both present the same line is therefore expected twice,
// once before each normal.
const DrawnLine kLowerBoundary = kUpperBoundary;
const DrawnLine kLowerNormal{267, 266, 267, 336, kGrey, 1};

// Keeps state and canvas together so that both can still be inspected after a drawing has thrown.
struct Redraw {
    ExperimentState state;
    RecordingCanvas canvas;

    // Draws with the thumb's alfa taken from the angle text, as after a move of the thumb.
    void draw(const QString& angle, const QString& n1, const QString& n2, bool right = false) {
        // Must come before the drawing, because the lamp is placed from alfa and not from the
        // angle text.
        state.alfa = alfaFromAngleText(angle);
        drawTyped(angle, n1, n2, right);
    }
    // Draws with alfa as it stands: the angle text may have been typed.
    void drawTyped(const QString& angle, const QString& n1, const QString& n2, bool right) {
        // The side is passed as two opposite flags, so exactly one of them is set.
        drawRayDiagram(canvas, state, DiagramControls{!right, right, angle, n1, n2, 535});
    }
};

// One diagram drawn after a move of a thumb, as a line of text: the controls, the numbers set,
// any error, and every picture and line drawn.
QString drawnRecord(const QString& angle, const QString& n1, const QString& n2, bool right) {
    // Declared outside the try block: a drawing that throws still leaves its partial lines and
    // numbers here for the record.
    Redraw r;
    QString outcome;
    try {
        r.draw(angle, n1, n2, right);
    } catch (const ProgramError& error) {
        outcome = error.message();
    }
    // The bit pattern is recorded instead of a decimal text, so a difference in the last bit of
    // alfa changes the digest. Copying the bytes avoids reading a double through an integer
    // pointer.
    quint64 alfaBits;
    std::memcpy(&alfaBits, &r.state.alfa, sizeof alfaBits);
    // The layout is part of what is digested, so altering a separator, field or precision here
    // invalidates every stored digest. Seventeen significant digits are enough to tell any two
    // doubles apart, which makes the ratio exact as well.
    QString record = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10:")
                         .arg(angle, n1, n2)
                         .arg(right ? 1 : 0)
                         .arg(alfaBits, 16, 16, QLatin1Char('0'))
                         .arg(r.state.xl)
                         .arg(r.state.yl)
                         .arg(r.state.n21, 0, 'g', 17)
                         .arg(r.canvas.clears)
                         .arg(outcome);
    // Pictures are listed before lines, each in its own drawing order; how the two kinds were
    // interleaved is not recorded.
    for (const DrawnPicture& p : r.canvas.pictures)
        record += QStringLiteral(" p%1,%2,%3").arg(int(p.picture)).arg(p.x).arg(p.y);
    for (const DrawnLine& l : r.canvas.lines)
        record += QLatin1Char(' ') + lineText(l);
    return record + QLatin1Char('\n');
}

// Texts rather than numbers, because the drawing takes its indices as the controls show them.
struct IndexPair {
    QString n1;
    QString n2;
};

// For each ratio n21 the index thumbs can make, the first pair of their texts, n1 and then n2 from
// the smallest, that makes it.
QList<IndexPair> pairForEveryRatio() {
    // Neighbouring thumb positions can show the same text; comparing with the last one added drops
    // such repeats.
    QStringList texts;
    for (int left = kIndexSlider.minLeft; left <= kIndexSlider.maxLeft; ++left)
        if (const QString text = indexText(left); texts.isEmpty() || texts.last() != text)
            texts << text;
    // Keyed by the exact double. This groups pairs properly because the drawing stores a ratio
    // rounded to hundredths: 1,00 / 1,50 is kept as 0.67, so pairs that round alike share a key.
    // The map also returns the ratios in ascending order, which fixes the order of digesting.
    std::map<double, IndexPair> firstPairs;
    for (const QString& n1 : texts) {
        for (const QString& n2 : texts) {
            Redraw r;
            // The ratio is read back from a real drawing, so the rounding rule is not repeated
            // here.
            r.draw("0,0", n1, n2);
            // Does nothing when the ratio is already present, which is what keeps the first pair.
            firstPairs.try_emplace(r.state.n21, IndexPair{n1, n2});
        }
    }
    QList<IndexPair> pairs;
    for (const auto& [ratio, pair] : firstPairs)
        pairs << pair;
    return pairs;
}

} // namespace

class RayDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheStartUpState();
    void drawsTheRaysOfEachCase_data();
    void drawsTheRaysOfEachCase();
    void colorsAndCasesFollowTheAngle_data();
    void colorsAndCasesFollowTheAngle();
    void placesTheMediaPictures();
    void typedAngleDecidesTheCaseWhileAlfaPlacesTheLamp();
    void errorLeavesWhatWasDrawnAndSet_data();
    void errorLeavesWhatWasDrawnAndSet();
    void arcsineErrorAfterThePenWasSet();
    void everyThumbPositionDrawsAsOnX86_data();
    void everyThumbPositionDrawsAsOnX86();
};

void RayDiagramTest::drawsTheStartUpState() {
    Redraw r;
    // Equal indices at 0 degrees leave a vertical incident ray and its continuation: 266 - 234 =
    // 32 above, 266 + 600 = 866 below. With both indices at 1,00 there are no blocks, boundaries
    // or normals.
    r.draw("0,0", "1,00", "1,00");
    QCOMPARE(r.canvas.clears, 1);
    const QList<DrawnPicture> pictures{{DiagramPicture::Disk, 10, 10},
                                       {DiagramPicture::Lamp, 254, 18}};
    QCOMPARE(r.canvas.pictures, pictures);
    QCOMPARE(r.canvas.lines, (QList<DrawnLine>{ray(267, 32, kYellow), ray(267, 866, kYellow)}));
    QCOMPARE(r.state.xl, 267);
    QCOMPARE(r.state.yl, 32);
    // The lamp picture's corner is offset from the ray's end by 13 across and 14 down: 267 - 13 =
    // 254 and 32 - 14 = 18.
    QCOMPARE(r.state.xl_img, 254);
    QCOMPARE(r.state.yl_img, 18);
    QCOMPARE(r.state.n21, 1.0);
}

void RayDiagramTest::drawsTheRaysOfEachCase_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<DrawnLine>>("lines");

    // Shared by the cases with the lamp on the left at 30 degrees: 266 - 234 * cos 30 is about
    // 63.4, rounded to 63.
    const DrawnLine lamp30 = ray(150, 63, kYellow);
    // The sine of refraction is 0.5 / 1.5, so the ray ends 200 to the right, at 467. At 30 degrees
    // the reflected brightness is 75 + 2 * 30 = 135 and the refracted one 255 - 30 = 225.
    QTest::newRow("denser medium at 30")
        << "30,0"
        << "1,00"
        << "1,50" << false
        << QList<DrawnLine>{kLowerBoundary, kLowerNormal, ray(567, -254, yellowish(135)), lamp30,
                            ray(467, 832, yellowish(225))};
    // Mirrors the previous case about x = 267: 567 becomes -33, 150 becomes 384 and 467 becomes
    // 67. Heights, colours and order stay the same.
    QTest::newRow("denser medium at 30 from the right")
        << "30,0"
        << "1,00"
        << "1,50" << true
        << QList<DrawnLine>{kLowerBoundary, kLowerNormal, ray(-33, -254, yellowish(135)),
                            ray(384, 63, kYellow), ray(67, 832, yellowish(225))};
    // Shows that the rounded ratio bends the ray: 600 * 0.5 / 0.67 is about 448, giving 715,
    // whereas an unrounded two thirds would give 717. Here the refracted ray comes first and the
    // lamp's ray last, unlike in the denser case.
    QTest::newRow("less dense medium at 30 refracts")
        << "30,0"
        << "1,50"
        << "1,00" << false
        << QList<DrawnLine>{kUpperBoundary, kUpperNormal, ray(715, 665, yellowish(180)),
                            ray(567, -254, yellowish(135)), lamp30};
    // The arcsine of 0.67 is about 42.07 degrees. Angles that round to the same whole degree, 42,
    // count as limiting, so 41,6 and 42,4 both send the refracted ray along the boundary.
    const std::tuple<const char*, int, int> limitingLamps[] = {
        {"41,6", 112, 91}, {"42,0", 110, 92}, {"42,4", 109, 93}};
    for (const auto& [angle, lampX, lampY] : limitingLamps) {
        QTest::addRow("limiting angle at %s", angle)
            << angle << "1,50"
            << "1,00" << false
            << QList<DrawnLine>{kUpperBoundary, kUpperNormal, ray(867, 266, kYellow),
                                ray(lampX, lampY, kYellow)};
    }
    QTest::newRow("total internal reflection at 50")
        << "50,0"
        << "1,50"
        << "1,00" << false
        << QList<DrawnLine>{kUpperBoundary, kUpperNormal, ray(727, -120, kYellow),
                            ray(88, 116, kYellow)};
    // The refracted brightness falls by 2.5 per degree: 2.5 * 45 = 112.5 goes to the even 112,
    // leaving 255 - 112 = 143. Rounding halves upwards would give 142.
    QTest::newRow("less dense at 45 rounds 112.5 to 112")
        << "45,0"
        << "1,50"
        << "1,20" << false
        << QList<DrawnLine>{kUpperBoundary,
                            kUpperNormal,
                            kLowerBoundary,
                            kLowerNormal,
                            ray(797, 547, yellowish(143)),
                            ray(691, -158, yellowish(165)),
                            ray(102, 101, kYellow)};
    // 2,49 / 2,50 is 0.996, stored as 1.00, so the ray is not bent or reflected although the media
    // differ and both are drawn.
    QTest::newRow("ratio that shows as 1,00 goes straight on")
        << "60,0"
        << "2,50"
        << "2,49" << false
        << QList<DrawnLine>{kUpperBoundary, kUpperNormal,          kLowerBoundary,
                            kLowerNormal,   ray(64, 149, kYellow), ray(787, 566, kYellow)};
    // At 90 degrees the lamp lies on the boundary itself, at 267 - 234 = 33, and the ray runs on
    // along it to 867 at full brightness, although the second medium is denser.
    QTest::newRow("grazing incidence")
        << "90,0"
        << "1,30"
        << "2,00" << false
        << QList<DrawnLine>{kUpperBoundary, kUpperNormal,          kLowerBoundary,
                            kLowerNormal,   ray(33, 266, kYellow), ray(867, 266, kYellow)};
    QTest::newRow("equal indices, no media")
        << "20,0"
        << "1,00"
        << "1,00" << false << QList<DrawnLine>{ray(187, 46, kYellow), ray(472, 830, kYellow)};
}

void RayDiagramTest::drawsTheRaysOfEachCase() {
    QFETCH(QString, angle);
    QFETCH(QString, n1);
    QFETCH(QString, n2);
    QFETCH(bool, right);
    QFETCH(QList<DrawnLine>, lines);
    Redraw r;
    r.draw(angle, n1, n2, right);
    // Compares whole lines in order, including width and colour, so an extra or missing line fails
    // too.
    QCOMPARE(r.canvas.lines, lines);
}

void RayDiagramTest::colorsAndCasesFollowTheAngle_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<QList<Rgb>>("colors"); // of the rays, in drawing order
    QTest::addColumn<bool>("grazes");       // a refracted ray along the boundary

    // Denser cases list reflected, incident, refracted. Near 0 degrees the reflected ray is at its
    // dimmest, 75, and the refracted one at full brightness.
    QTest::newRow("0,2 denser") << "0,2"
                                << "1,00"
                                << "1,50" << QList<Rgb>{yellowish(75), kYellow, yellowish(255)}
                                << false;
    QTest::newRow("89,8 denser") << "89,8"
                                 << "1,00"
                                 << "1,50" << QList<Rgb>{yellowish(255), kYellow, yellowish(165)}
                                 << false;
    // 2.5 goes to the even 2, giving 253, while 3.5 in the next row goes to the even 4, giving
    // 251. Together the two rows pin down the rounding of halves.
    QTest::newRow("1,0 less dense, 2.5 to even")
        << "1,0"
        << "1,50"
        << "1,00" << QList<Rgb>{yellowish(253), yellowish(77), kYellow} << false;
    QTest::newRow("1,4 less dense, 3.5 to even")
        << "1,4"
        << "1,50"
        << "1,00" << QList<Rgb>{yellowish(251), yellowish(77), kYellow} << false;
    // The angle rounds to 41, just short of the limiting 42. The reflected brightness fits
    // doubling the whole degree, 75 + 2 * 41 = 157; doubling 41,4 first would give 158. The
    // refracted part uses the tenths: 2.5 * 41.4 = 103.5, rounded to 104, leaves 151.
    QTest::newRow("41,4 still refracts")
        << "41,4"
        << "1,50"
        << "1,00" << QList<Rgb>{yellowish(151), yellowish(157), kYellow} << false;
    QTest::newRow("42,6 reflects totally") << "42,6"
                                           << "1,50"
                                           << "1,00" << QList<Rgb>{kYellow, kYellow} << false;
    // The arcsine of 0.80 is about 53.13 degrees, so the limiting band is the angles rounding to
    // 53. The colours equal those of total reflection, and the grazing flag is what tells the two
    // cases apart.
    QTest::newRow("52,6 limiting for 0,80") << "52,6"
                                            << "1,50"
                                            << "1,20" << QList<Rgb>{kYellow, kYellow} << true;
    QTest::newRow("53,4 limiting for 0,80") << "53,4"
                                            << "1,50"
                                            << "1,20" << QList<Rgb>{kYellow, kYellow} << true;
    QTest::newRow("53,6 reflects totally") << "53,6"
                                           << "1,50"
                                           << "1,20" << QList<Rgb>{kYellow, kYellow} << false;
}

void RayDiagramTest::colorsAndCasesFollowTheAngle() {
    QFETCH(QString, angle);
    QFETCH(QString, n1);
    QFETCH(QString, n2);
    QFETCH(QList<Rgb>, colors);
    QFETCH(bool, grazes);
    Redraw r;
    r.draw(angle, n1, n2);
    QList<Rgb> rayColors;
    bool grazing = false;
    for (const DrawnLine& line : r.canvas.lines) {
        // The lower normal also starts at the point of incidence, so the width of 3 is needed to
        // leave it out; boundaries start at x = 0.
        if (line.x1 == 267 && line.y1 == 266 && line.width == 3) {
            rayColors.append(line.color);
            grazing = grazing || (line.x2 == 867 && line.y2 == 266);
        }
    }
    QCOMPARE(rayColors, colors);
    QCOMPARE(grazing, grazes);
}

void RayDiagramTest::placesTheMediaPictures() {
    Redraw r;
    // Both indices exceed 1,00, so both blocks appear. The upper one starts 70 pixels above the
    // boundary at 266, the lower one on it.
    r.draw("30,0", "1,50", "1,20");
    const QList<DrawnPicture> pictures{{DiagramPicture::Disk, 10, 10},
                                       {DiagramPicture::Lamp, 137, 49},
                                       {DiagramPicture::UpperBlock, 196, 196},
                                       {DiagramPicture::LowerBlock, 196, 266}};
    QCOMPARE(r.canvas.pictures, pictures);
}

void RayDiagramTest::typedAngleDecidesTheCaseWhileAlfaPlacesTheLamp() {
    Redraw r;
    // Alfa at 45 degrees puts the lamp at 267 + 165 = 432, while the typed 0 selects the
    // perpendicular case, whose ray goes straight down. The two angles are not reconciled.
    r.state.alfa = alfaFromAngleText("45,0");
    r.drawTyped("0", "1,00", "1,00", true);
    QCOMPARE(r.state.xl, 432);
    QCOMPARE(r.state.yl, 101);
    QCOMPARE(r.canvas.lines, (QList<DrawnLine>{ray(432, 101, kYellow), ray(267, 866, kYellow)}));
}

void RayDiagramTest::errorLeavesWhatWasDrawnAndSet_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<double>>("indices"); // n1, n2, n21 afterwards
    QTest::addColumn<int>("lineCount");

    const QString notANumber = QStringLiteral("'%1' is not a valid floating point value");
    // The rows follow the order of work: read n1, read n2, divide, draw the media, read the angle.
    // Each value already set keeps its new number, and later ones keep the 1.2, 1.3 and 1.1 put in
    // beforehand.
    QTest::newRow("n1 not a number")
        << "30,0"
        << "abc"
        << "1,50" << notANumber.arg("abc") << QList<double>{1.2, 1.3, 1.1} << 0;
    QTest::newRow("n2 not a number")
        << "30,0"
        << "1,40"
        << "x" << notANumber.arg("x") << QList<double>{1.4, 1.3, 1.1} << 0;
    // Both indices are stored before the division fails, so the old ratio 1.1 survives beside the
    // new indices.
    QTest::newRow("n1 zero") << "30,0"
                             << "0"
                             << "1,50"
                             << "Floating point division by zero" << QList<double>{0, 1.5, 1.1}
                             << 0;
    QTest::newRow("both zero") << "30,0"
                               << "0"
                               << "0"
                               << "Invalid floating point operation" << QList<double>{0, 0, 1.1}
                               << 0;
    // The overflow arises while the text is read, so n1 keeps its old value; in the next row both
    // texts are readable and the division overflows instead.
    QTest::newRow("n1 beyond double")
        << "30,0"
        << "1E400"
        << "1,50"
        << "Floating point overflow" << QList<double>{1.2, 1.3, 1.1} << 0;
    QTest::newRow("ratio beyond double")
        << "30,0"
        << "1E-300"
        << "1E300"
        << "Floating point overflow" << QList<double>{1e-300, 1e300, 1.1} << 0;
    // The angle text is read after the media are drawn, hence the new ratio 0.8 and four lines: a
    // boundary and a normal for each block.
    QTest::newRow("angle not a number")
        << "угол"
        << "1,50"
        << "1,20" << notANumber.arg("угол") << QList<double>{1.5, 1.2, 0.8} << 4;
    // The ratio -3 is stored before the error. No medium is drawn, since neither 1,00 nor -3
    // exceeds 1.
    QTest::newRow("index making the ratio below -1")
        << "30,0"
        << "1,00"
        << "-3"
        << "Invalid floating point operation" << QList<double>{1.0, -3.0, -3.0} << 0;
}

void RayDiagramTest::errorLeavesWhatWasDrawnAndSet() {
    QFETCH(QString, angle);
    QFETCH(QString, n1);
    QFETCH(QString, n2);
    QFETCH(QString, message);
    QFETCH(QList<double>, indices);
    QFETCH(int, lineCount);

    Redraw r;
    // Set directly and drawn through drawTyped, because draw would overwrite alfa from the angle
    // text, which one row makes unreadable.
    r.state.alfa = alfaFromAngleText("30,0");
    r.state.n1 = 1.2;
    r.state.n2 = 1.3;
    r.state.n21 = 1.1;
    try {
        r.drawTyped(angle, n1, n2, false);
        // Reached when the drawing returns normally; without it, a row whose error no longer
        // occurs would go on to the later checks.
        QFAIL("no error");
    } catch (const ProgramError& error) {
        QCOMPARE(error.message(), message);
    }
    // Cleared, disk and lamp drawn, lamp placed, whatever came before the error.
    QCOMPARE(r.canvas.clears, 1);
    QVERIFY(r.canvas.pictures.size() >= 2);
    QCOMPARE(r.canvas.pictures.at(1), (DrawnPicture{DiagramPicture::Lamp, 137, 49}));
    QCOMPARE(r.state.xl, 150);
    QCOMPARE(r.state.yl, 63);
    QCOMPARE((QList<double>{r.state.n1, r.state.n2, r.state.n21}), indices);
    QCOMPARE(r.canvas.lines.size(), lineCount);
}

void RayDiagramTest::arcsineErrorAfterThePenWasSet() {
    // The thumb stands at 60 degrees, the student typed 10: the refracted ray would need the
    // arcsine of sin 60 / 0.67.
    Redraw r;
    r.state.alfa = alfaFromAngleText("60,0");
    // The typed 10 is below the limiting 42 and selects refraction, but sin 60 / 0.67 is about
    // 1.29, outside the arcsine's domain. The refracted ray is drawn first here, so no ray at all
    // is recorded.
    QVERIFY_THROWS_EXCEPTION(InvalidOperationError, r.drawTyped("10", "1,50", "1,00", false));
    QCOMPARE(r.canvas.lines, (QList<DrawnLine>{kUpperBoundary, kUpperNormal}));
    QCOMPARE(r.canvas.penWidth, 3);
    // The pen's brightness comes from the typed angle, not from alfa: 255 - 2.5 * 10 = 230.
    QCOMPARE(r.canvas.penColor, yellowish(230));
}

// Sines, cosines and arcsines differ between C libraries and MPFR in their last bits. For every
// angle the thumb can stand at and each side, the diagrams of every ratio n21 the index thumbs can
// make (by the first pair of their texts that makes it) are drawn, and what was drawn, the numbers
// set and any error are digested. The digests were taken on x86-64 Linux with the hardware's
// 80-bit numbers: the same digests show that on this processor and system those last bits never
// move a rounded place or change a decision, so every diagram is the same pixel for pixel. A
// failing row names the angle and the side.
//
// After a change to the drawing, LAB_DIAGRAM_DIGESTS=FILE makes the test write the digests it
// finds to FILE, to be taken on x86-64 into diagrams/thumb_digests.txt.
void RayDiagramTest::everyThumbPositionDrawsAsOnX86_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("digest");

    // Lines "angle side digest".
    QFile file(QStringLiteral(":/diagrams/thumb_digests.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> expected;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        // The key itself contains a space, as in "30,0 right", so the line is split at its last
        // one. If a key occurs twice, the later line replaces the earlier.
        const qsizetype digestStart = line.lastIndexOf(QLatin1Char(' ')) + 1;
        expected.insert(line.left(digestStart - 1), line.mid(digestStart));
    }
    for (int left = kAngleSlider.minLeft; left <= kAngleSlider.maxLeft; ++left) {
        const QString angle = angleText(left);
        for (const bool right : {false, true}) {
            // Serves as both the row's name and the lookup key, so its spelling must match the
            // digest file. A key not found gives a null string, which no computed digest equals,
            // so the row fails.
            const QString row = angle + (right ? QLatin1String(" right") : QLatin1String(" left"));
            QTest::newRow(qPrintable(row)) << angle << right << expected.value(row);
        }
    }
}

void RayDiagramTest::everyThumbPositionDrawsAsOnX86() {
    QFETCH(QString, angle);
    QFETCH(bool, right);
    QFETCH(QString, digest);

    // Built once and shared by all rows, as trying every pair of index texts is costly and the
    // result depends on neither angle nor side.
    static const QList<IndexPair> pairs = pairForEveryRatio();
    // 0,40 to 2,50 by hundredths.
    QCOMPARE(pairs.size(), 211);
    // One hash runs over the records of all ratios in turn, so a mismatch shows that some diagram
    // of this angle and side changed, but not which ratio.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const IndexPair& pair : pairs)
        hash.addData(drawnRecord(angle, pair.n1, pair.n2, right).toUtf8());
    // The first 16 hexadecimal digits, 64 bits of the hash, are kept; stored digests must be cut
    // to the same length.
    const QString drawn = QString::fromLatin1(hash.result().toHex().left(16));

    // Done before the comparison, which leaves the function on a mismatch, so new digests are
    // written even when they differ from the stored ones.
    if (const QString out = qEnvironmentVariable("LAB_DIAGRAM_DIGESTS"); !out.isEmpty()) {
        QFile file(out);
        // Each row opens the file anew, so appending is what keeps the earlier rows. A file left
        // from a previous run is extended, not replaced.
        QVERIFY(file.open(QIODevice::Append | QIODevice::Text));
        file.write(QStringLiteral("%1 %2\n")
                       .arg(QLatin1String(QTest::currentDataTag()), drawn)
                       .toLatin1());
    }
    QCOMPARE(drawn, digest);
}

// Runs without an application object.
QTEST_APPLESS_MAIN(RayDiagramTest)
#include "tst_ray_diagram.moc"
