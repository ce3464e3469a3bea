// SPDX-License-Identifier: GPL-3.0-or-later
// The angle and index thumbs dragged with the mouse and the side buttons clicked, on the shown
// window: positions, edit texts, alfa, the redraws they cause and the pixels drawn.
#include "lab_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <algorithm>
#include <numbers>
#include <optional>

namespace {

// A pixel of the surface that every redraw paints black, and a colour no redraw uses there.
const QPoint kScribble(5, 5);
const QRgb kScribbleColor = qRgb(255, 0, 255);
const QPoint kIncidence(267, 266);

// A move that reaches the thumb with the left button down although no press on the thumb
// started it.
void moveWithoutPress(SliderThumb* thumb, QPoint pos) {
    QMouseEvent move(QEvent::MouseMove, pos, thumb->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(thumb, &move);
}

void scribble(TForm1& form) { form.Img_osn->imageToDrawOn().setPixel(kScribble, kScribbleColor); }
bool scribbleSurvived(TForm1& form) {
    return form.Img_osn->image().pixel(kScribble) == kScribbleColor;
}

// A point 40% of the way from the point of incidence to the ray's end, or to where the ray
// leaves the surface when its end lies off it.
QPoint onRay(QPoint end, QSize surface) {
    const QPointF from(kIncidence);
    const QPointF towards = QPointF(end) - from;
    double reach = 1.0;
    if (towards.x() != 0)
        reach =
            std::min(reach, ((towards.x() > 0 ? surface.width() - 1 : 0) - from.x()) / towards.x());
    if (towards.y() != 0)
        reach = std::min(reach,
                         ((towards.y() > 0 ? surface.height() - 1 : 0) - from.y()) / towards.y());
    return (from + 0.4 * reach * towards).toPoint();
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void thumbsStopAtBothEnds_data();
    void thumbsStopAtBothEnds();
    void leftEdgeGivesTheText_data();
    void leftEdgeGivesTheText();
    void pressAndReleaseWithoutMoveChangeNothing();
    void movesWithoutPressOrAfterReleaseDoNothing();
    void secondaryButtonAlsoDrags();
    void everyMoveWhileDraggingRedraws_data();
    void everyMoveWhileDraggingRedraws();
    void sideRedrawsOnlyWhenItChanges();
    void drawsTheDraggedExperiment_data();
    void drawsTheDraggedExperiment();
    void typedIndexTakesEffectAtTheNextRedraw();
    void fullWidthTypingGoesInPlain_data();
    void fullWidthTypingGoesInPlain();
    void typedAngleMovesNeitherAlfaNorTheThumb();
    void errorInTheRedrawEndsTheDrag();

private:
    std::optional<ExperimentWindow> m_window;
};

void ControlsTest::init() {
    QVERIFY(m_window.emplace().open());
    QVERIFY(m_window->form.Img_polz->isVisible());
}

void ControlsTest::cleanup() { m_window.reset(); }

void ControlsTest::thumbsStopAtBothEnds_data() {
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("alfa");
    constexpr int far = 100000;
    constexpr double upright = std::numbers::pi / 2;
    QTest::newRow("angle, far left") << Slider::Angle << -far << 65 << "0,0" << 0.0;
    QTest::newRow("angle, far right") << Slider::Angle << far << 515 << "90,0" << upright;
    QTest::newRow("n1, far left") << Slider::N1 << -far << 85 << "1,00" << 0.0;
    QTest::newRow("n1, far right") << Slider::N1 << far << 385 << "2,50" << 0.0;
    QTest::newRow("n2, far left") << Slider::N2 << -far << 85 << "1,00" << 0.0;
    QTest::newRow("n2, far right") << Slider::N2 << far << 385 << "2,50" << 0.0;
}

void ControlsTest::thumbsStopAtBothEnds() {
    QFETCH(Slider, slider);
    QFETCH(int, dx);
    QFETCH(int, left);
    QFETCH(QString, text);
    QFETCH(double, alfa);
    TForm1& form = m_window->form;
    SliderThumb* thumb = thumbOf(form, slider);
    const int top = thumb->y();
    drag(thumb, 200); // off both stops first
    drag(thumb, dx);
    QCOMPARE(thumb->x(), left);
    QCOMPARE(thumb->y(), top);
    QCOMPARE(editOf(form, slider)->text(), text);
    // Exactly: 90 degrees gives the double nearest to pi / 2, and an index thumb leaves alfa.
    QVERIFY2(form.state().alfa == alfa, qPrintable(QString::number(form.state().alfa, 'g', 17)));
    QVERIFY(m_window->errors.isEmpty());
}

void ControlsTest::leftEdgeGivesTheText_data() {
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QString>("text");
    QTest::newRow("angle 66") << Slider::Angle << 1 << "0,2";
    QTest::newRow("angle 127") << Slider::Angle << 62 << "12,4";
    // Half-way indices fall as the extended quotient and sum, rounded to a double, decide. A tie
    // of each thumb, one rounded up and one down, shows that a drag writes the slider's text;
    // the slider text's own table holds the ties.
    QTest::newRow("n1 110") << Slider::N1 << 25 << "1,13";
    QTest::newRow("n2 138") << Slider::N2 << 53 << "1,26";
}

void ControlsTest::leftEdgeGivesTheText() {
    QFETCH(Slider, slider);
    QFETCH(int, dx);
    QFETCH(QString, text);
    SliderThumb* thumb = thumbOf(m_window->form, slider);
    const int start = thumb->x();
    drag(thumb, dx);
    QCOMPARE(thumb->x(), start + dx);
    QCOMPARE(editOf(m_window->form, slider)->text(), text);
}

void ControlsTest::pressAndReleaseWithoutMoveChangeNothing() {
    TForm1& form = m_window->form;
    scribble(form);
    const QImage surface = form.Img_osn->image().copy();
    for (SliderThumb* thumb : {form.Img_polz, form.Img_n1, form.Img_n2}) {
        const QPoint place = thumb->pos();
        QTest::mousePress(thumb, Qt::LeftButton, {}, kGrip);
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, kGrip);
        QCOMPARE(thumb->pos(), place);
    }
    QCOMPARE(form.Img_osn->image(), surface);
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("0,0"));
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("1,00"));
    QCOMPARE(form.Ed_n2->text(), QStringLiteral("1,00"));
    QVERIFY(!form.state().drag_polz && !form.state().drag_n1 && !form.state().drag_n2);
}

void ControlsTest::movesWithoutPressOrAfterReleaseDoNothing() {
    TForm1& form = m_window->form;
    drag(form.Img_n1, 40);
    scribble(form);
    const QImage surface = form.Img_osn->image().copy();
    for (SliderThumb* thumb : {form.Img_polz, form.Img_n1, form.Img_n2}) {
        const QPoint place = thumb->pos();
        moveWithoutPress(thumb, kGrip + QPoint(60, 0));
        QCOMPARE(thumb->pos(), place);
    }
    QCOMPARE(form.Img_osn->image(), surface);
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("1,20"));
}

void ControlsTest::secondaryButtonAlsoDrags() {
    TForm1& form = m_window->form;
    drag(form.Img_polz, 50, Qt::RightButton);
    QCOMPARE(form.Img_polz->x(), 115);
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("10,0"));
    QVERIFY(!form.state().drag_polz);
}

void ControlsTest::everyMoveWhileDraggingRedraws_data() {
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("text");
    QTest::newRow("angle, straight down") << Slider::Angle << kGrip + QPoint(0, 40) << "0,0";
    QTest::newRow("angle, past its stop") << Slider::Angle << kGrip - QPoint(30, 0) << "0,0";
    QTest::newRow("n2, past its stop") << Slider::N2 << kGrip - QPoint(30, 0) << "1,00";
}

void ControlsTest::everyMoveWhileDraggingRedraws() {
    QFETCH(Slider, slider);
    QFETCH(QPoint, to);
    QFETCH(QString, text);
    TForm1& form = m_window->form;
    SliderThumb* thumb = thumbOf(form, slider);
    const QPoint place = thumb->pos();
    QTest::mousePress(thumb, Qt::LeftButton, {}, kGrip);
    scribble(form);
    QTest::mouseMove(thumb, to);
    QVERIFY(!scribbleSurvived(form));
    scribble(form);
    QTest::mouseMove(thumb, to);
    QVERIFY(!scribbleSurvived(form));
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, to);
    QCOMPARE(thumb->pos(), place);
    QCOMPARE(editOf(form, slider)->text(), text);
}

void ControlsTest::sideRedrawsOnlyWhenItChanges() {
    TForm1& form = m_window->form;
    // With an index that is no number every redraw reports one error: the errors count them.
    form.Ed_n2->setText("abc");
    const struct {
        QRadioButton* clicked;
        qsizetype redraws;
    } steps[] = {{form.RB1, 0}, {form.RB2, 1}, {form.RB2, 1}, {form.RB1, 2}, {form.RB1, 2}};
    for (const auto& step : steps) {
        QTest::mouseClick(step.clicked, Qt::LeftButton);
        QVERIFY(step.clicked->isChecked());
        QCOMPARE(m_window->errors.size(), step.redraws);
    }
    QVERIFY(!form.RB2->isChecked());
}

void ControlsTest::drawsTheDraggedExperiment_data() {
    QTest::addColumn<bool>("fromTheRight");
    QTest::addColumn<QPoint>("lamp");
    QTest::addColumn<QPoint>("reflectedEnd");
    QTest::addColumn<QPoint>("refractedEnd");
    QTest::newRow("from the left")
        << false << QPoint(150, 63) << QPoint(567, -254) << QPoint(467, 832);
    QTest::newRow("from the right")
        << true << QPoint(384, 63) << QPoint(-33, -254) << QPoint(67, 832);
}

void ControlsTest::drawsTheDraggedExperiment() {
    QFETCH(bool, fromTheRight);
    QFETCH(QPoint, lamp);
    QFETCH(QPoint, reflectedEnd);
    QFETCH(QPoint, refractedEnd);
    TForm1& form = m_window->form;
    drag(form.Img_n2, 100);
    drag(form.Img_polz, 150);
    QCOMPARE(form.Ed_n2->text(), QStringLiteral("1,50"));
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("30,0"));
    if (fromTheRight)
        QTest::mouseClick(form.RB2, Qt::LeftButton);
    QCOMPARE(QPoint(form.state().xl, form.state().yl), lamp);

    const QImage& surface = form.Img_osn->image();
    // The lamp's picture has its centre pixel at (xl, yl - 1); its top rows lie clear of the
    // incident ray.
    const QImage& lampPicture = form.Img_lamp->image();
    const QPoint lampCorner = lamp - QPoint(13, 14);
    int compared = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < lampPicture.width(); ++x)
            if (qAlpha(lampPicture.pixel(x, y)) == 255) {
                QCOMPARE(surface.pixel(lampCorner + QPoint(x, y)), lampPicture.pixel(x, y));
                ++compared;
            }
    QVERIFY(compared > 0);

    QCOMPARE(surface.pixel(onRay(lamp, surface.size())), qRgb(255, 255, 0));
    QCOMPARE(surface.pixel(onRay(reflectedEnd, surface.size())), qRgb(135, 135, 0));
    QCOMPARE(surface.pixel(onRay(refractedEnd, surface.size())), qRgb(225, 225, 0));
}

void ControlsTest::typedIndexTakesEffectAtTheNextRedraw() {
    TForm1& form = m_window->form;
    form.Ed_n1->selectAll();
    QTest::keyClicks(form.Ed_n1, "1,50");
    QCOMPARE(form.state().n1, 1.0);

    drag(form.Img_polz, 150);
    QCOMPARE(form.state().n1, 1.5);
    QCOMPARE(form.Img_n1->x(), 85);
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("1,50"));

    drag(form.Img_n1, 20);
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("1,10"));
    QCOMPARE(form.state().n1, 1.1);
}

void ControlsTest::fullWidthTypingGoesInPlain_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("committed"); // by an input method, else as a key's text
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("full-width digits and comma") << "１，５０" << true << "1,50";
    QTest::newRow("a full-width digit key")      << "２"      << false << "2";
    // A full stop is no decimal sign in Russian, whatever its width.
    QTest::newRow("ideographic full stop")       << "1。5"    << true << "1.5";
    QTest::newRow("plain text as it is")         << "1,5"     << true << "1,5";
    // clang-format on
}

// A Chinese input method types full-width digits and separators; a slider's edit takes them as
// the plain ones, and its text is then read as if typed on a plain keyboard.
void ControlsTest::fullWidthTypingGoesInPlain() {
    QFETCH(QString, typed);
    QFETCH(bool, committed);
    QFETCH(QString, text);
    TForm1& form = m_window->form;
    for (QLineEdit* edit : {form.Ed_ugol, form.Ed_n1, form.Ed_n2}) {
        edit->setFocus();
        edit->clear();
        if (committed) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(edit, &commit);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, typed);
            QApplication::sendEvent(edit, &press);
        }
        QCOMPARE(edit->text(), text);
    }
    QVERIFY(m_window->errors.isEmpty());
}

void ControlsTest::typedAngleMovesNeitherAlfaNorTheThumb() {
    TForm1& form = m_window->form;
    drag(form.Img_polz, 225);
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("45,0"));
    const double alfa = form.state().alfa;

    form.Ed_ugol->selectAll();
    QTest::keyClicks(form.Ed_ugol, "0");
    QTest::mouseClick(form.RB2, Qt::LeftButton);
    QVERIFY(form.state().alfa == alfa);
    QCOMPARE(form.Img_polz->x(), 290);
    // alfa places the lamp; the typed angle chooses what is drawn: the ray going straight on.
    QCOMPARE(QPoint(form.state().xl, form.state().yl), QPoint(432, 101));
    QCOMPARE(form.Img_osn->image().pixel(267, 400), qRgb(255, 255, 0));
    QVERIFY(m_window->errors.isEmpty());
}

void ControlsTest::errorInTheRedrawEndsTheDrag() {
    TForm1& form = m_window->form;
    form.Ed_n2->setText("abc");
    QTest::mousePress(form.Img_polz, Qt::LeftButton, {}, kGrip);
    QTest::mouseMove(form.Img_polz, kGrip + QPoint(50, 0));
    QCOMPARE(m_window->errors, QStringList{"'abc' is not a valid floating point value."});
    QVERIFY(!form.state().drag_polz);
    // The move itself is kept: the redraw failed after the thumb and the text were set.
    QCOMPARE(form.Img_polz->x(), 115);
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("10,0"));
    // The diagram shows what the redraw drew before the error: the lamp at its new place, and
    // neither the lamp at its old place nor the ray from there.
    const QImage& surface = form.Img_osn->image();
    const QPoint oldLamp(kIncidence.x(), kIncidence.y() - form.state().R);
    QCOMPARE(surface.pixel(form.state().xl, form.state().yl - 1), qRgb(255, 0, 0));
    QVERIFY(surface.pixel(oldLamp - QPoint(0, 1)) != qRgb(255, 0, 0));
    QVERIFY(surface.pixel(onRay(oldLamp, surface.size())) != qRgb(255, 255, 0));

    // The button is still down, but the drag ended with the error box.
    QTest::mouseMove(form.Img_polz, kGrip + QPoint(50, 0));
    moveWithoutPress(form.Img_polz, kGrip + QPoint(50, 0));
    QCOMPARE(form.Img_polz->x(), 115);
    QCOMPARE(m_window->errors.size(), 1);
    QTest::mouseRelease(form.Img_polz, Qt::LeftButton, {}, kGrip);
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
