// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: every component in its place, the stacking of overlapping ones, the tab
// cycle, the window's own flags and a sample of fonts.
#include "app/language/carried_fonts.h"
#include "app/window/mainUnit.h"
#include "shared_values.h"

#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

struct Component {
    const char* name;
    const char* parent;
    const char* kind;
    int left, top, width, height;
    bool visible;
};

// Places and sizes at 96 dots per inch, relative to the parent; labels as their text sizes them.
const Component kComponents[] = {
    {"Button1", "TForm1", "QPushButton", 141, 632, 120, 25, true},
    {"P1", "TForm1", "QFrame", 0, 0, 992, 617, true},
    {"Button2", "TForm1", "QPushButton", 277, 632, 120, 25, true},
    {"Button3", "TForm1", "QPushButton", 413, 632, 120, 25, true},
    {"Button4", "TForm1", "QPushButton", 5, 632, 120, 25, true},
    {"Button5", "TForm1", "QPushButton", 840, 632, 120, 25, true},
    {"P2", "TForm1", "QFrame", 0, 0, 992, 617, false},
    {"P3", "TForm1", "QFrame", 0, 0, 992, 617, false},
    {"Label1", "P1", "QLabel", 144, 16, 215, 24, true},
    {"Label2", "P1", "QLabel", 344, 344, 638, 24, true},
    {"GroupBox2", "P1", "QFrame", 8, 112, 977, 225, true},
    {"Image1", "GroupBox2", "PictureHolder", 312, 16, 515, 72, true},
    {"Image2", "GroupBox2", "PictureHolder", 128, 18, 175, 200, true},
    {"GroupBox1", "P2", "QFrame", 8, 8, 977, 601, true},
    {"Image3", "GroupBox1", "PictureHolder", 32, 40, 830, 569, true},
    {"GroupBox3", "P3", "QFrame", 8, 8, 553, 601, true},
    {"GroupBox4", "P3", "QFrame", 568, 8, 417, 601, true},
    {"Img_osn", "GroupBox3", "DrawingSurface", 8, 8, 535, 536, true},
    {"Img_disk", "GroupBox3", "PictureHolder", 18, 18, 515, 516, false},
    {"Img_lamp", "GroupBox3", "PictureHolder", 283, 26, 27, 27, false},
    {"Img_polz", "GroupBox3", "SliderThumb", 65, 578, 11, 15, true},
    {"Shp_spektr", "GroupBox3", "ShapeRect", 57, 552, 488, 26, true},
    {"Image6", "GroupBox3", "PictureHolder", 63, 555, 467, 22, true},
    {"Img_pr_up", "GroupBox3", "PictureHolder", 32, 32, 142, 71, false},
    {"Img_pr_dn", "GroupBox3", "PictureHolder", 376, 24, 142, 71, false},
    {"Label13", "GroupBox3", "QLabel", 30, 240, 13, 24, true},
    {"Label14", "GroupBox3", "QLabel", 30, 280, 13, 24, true},
    {"Label15", "GroupBox3", "QLabel", 43, 248, 11, 23, true},
    {"Label16", "GroupBox3", "QLabel", 43, 288, 11, 23, true},
    {"Ed_ugol", "GroupBox3", "QLineEdit", 8, 552, 45, 26, true},
    {"Label5", "GroupBox4", "QLabel", 6, 12, 386, 24, true},
    {"Label6", "GroupBox4", "QLabel", 8, 82, 13, 24, true},
    {"Lbl_otv", "GroupBox4", "QLabel", 145, 514, 76, 24, true},
    {"Label9", "GroupBox4", "QLabel", 22, 90, 9, 18, true},
    {"Shape1", "GroupBox4", "ShapeRect", 82, 80, 327, 26, true},
    {"Image7", "GroupBox4", "PictureHolder", 83, 83, 318, 22, true},
    {"Img_n1", "GroupBox4", "SliderThumb", 85, 107, 11, 15, true},
    {"Label11", "GroupBox4", "QLabel", 8, 154, 13, 24, true},
    {"Label12", "GroupBox4", "QLabel", 22, 162, 9, 18, true},
    {"Shape2", "GroupBox4", "ShapeRect", 82, 152, 327, 26, true},
    {"Img_n2", "GroupBox4", "SliderThumb", 85, 179, 11, 15, true},
    {"Image8", "GroupBox4", "PictureHolder", 83, 155, 318, 22, true},
    {"Shape3", "GroupBox4", "ShapeRect", 10, 232, 399, 257, true},
    {"Image4", "GroupBox4", "PictureHolder", 60, 241, 27, 24, true},
    {"Image5", "GroupBox4", "PictureHolder", 64, 286, 27, 34, true},
    {"Label4", "GroupBox4", "QLabel", 140, 240, 143, 24, true},
    {"Label10", "GroupBox4", "QLabel", 30, 336, 31, 24, true},
    {"Image9", "GroupBox4", "PictureHolder", 60, 337, 27, 24, true},
    {"Label17", "GroupBox4", "QLabel", 140, 288, 198, 24, true},
    {"Image10", "GroupBox4", "PictureHolder", 64, 382, 27, 34, true},
    {"Label18", "GroupBox4", "QLabel", 30, 384, 31, 24, true},
    {"Label19", "GroupBox4", "QLabel", 56, 432, 13, 24, true},
    {"Label8", "GroupBox4", "QLabel", 70, 440, 18, 18, true},
    {"Label20", "GroupBox4", "QLabel", 140, 420, 143, 48, true},
    {"Ed_otv", "GroupBox4", "QLineEdit", 92, 512, 41, 26, false},
    {"Button6", "GroupBox4", "QPushButton", 273, 512, 120, 25, true},
    {"RB1", "GroupBox4", "QRadioButton", 176, 16, 20, 22, true},
    {"RB2", "GroupBox4", "QRadioButton", 296, 16, 20, 22, true},
    {"Ed_n1", "GroupBox4", "QLineEdit", 36, 80, 41, 26, true},
    {"Ed_n2", "GroupBox4", "QLineEdit", 36, 152, 41, 26, true},
    {"Edit5", "GroupBox4", "QLineEdit", 92, 240, 41, 26, true},
    {"Edit7", "GroupBox4", "QLineEdit", 92, 288, 41, 26, true},
    {"Edit6", "GroupBox4", "QLineEdit", 92, 336, 41, 26, true},
    {"Edit8", "GroupBox4", "QLineEdit", 92, 384, 41, 26, true},
    {"Ed_res", "GroupBox4", "QLineEdit", 92, 432, 41, 26, true},
};

// Label texts follow the metrics of the font: allow what a metric-compatible face may differ by.
constexpr int kLabelSlack = 3;

// Under Wine the tests draw with FreeType's full hinting, Windows' default, which can widen a
// long line of the lab's Liberation Sans, which has Arial's widths, by a pixel or two more than
// a metric-compatible face may differ by.
bool runsUnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

QWidget* component(TForm1& form, const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

QStringList tabCycle(int steps) {
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names.append(QApplication::focusWidget()->objectName());
    }
    return names;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyComponentStandsInItsPlace_data();
    void everyComponentStandsInItsPlace();
    void windowIsFixedAndCannotBeMaximised();
    void editsHaveNoLengthLimit();
    void fontsOfTheLabels_data();
    void fontsOfTheLabels();
    void overlappingComponentsStackAsLaidOut_data();
    void overlappingComponentsStackAsLaidOut();
    void experimentPageLiesOnTopOfTheOthers();
    void tabCycleOnTheTitlePage();
    void tabCycleOnTheExperimentPage();
    void longestVerdictEndsLeftOfTheCheckButton();
    void everyControlHasARussianName();
    void thumbTipsPointAtTheEndMarks_data();
    void thumbTipsPointAtTheEndMarks();
};

void LayoutTest::everyComponentStandsInItsPlace_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kComponents)); ++i)
        QTest::newRow(kComponents[i].name) << i;
}

void LayoutTest::everyComponentStandsInItsPlace() {
    QFETCH(int, index);
    const Component& c = kComponents[index];
    TForm1 form;
    QWidget* widget = component(form, c.name);
    QVERIFY2(widget, c.name);
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    QCOMPARE(widget->metaObject()->className(), c.kind);
    QCOMPARE(!widget->isHidden(), c.visible);
    // The verdict starts empty and takes the width of whatever it says.
    const QRect laidOut(c.left, c.top, c.width, c.height);
    if (widget == form.Lbl_otv)
        QCOMPARE(widget->geometry().topLeft(), laidOut.topLeft());
    else
        QCOMPARE(widget->geometry(), laidOut);
    // A label's text fits its box, within what a metric-compatible face may differ by.
    if (auto* label = qobject_cast<QLabel*>(widget); label && widget != form.Lbl_otv) {
        const QSize text = label->fontMetrics().size(0, label->text());
        if (text.width() > c.width + kLabelSlack && runsUnderWine())
            QSKIP(qPrintable(QStringLiteral("Under Wine the text is %1 wide in Liberation Sans")
                                 .arg(text.width())));
        QVERIFY2(text.width() <= c.width + kLabelSlack && text.height() <= c.height + kLabelSlack,
                 qPrintable(QStringLiteral("text %1 x %2").arg(text.width()).arg(text.height())));
    }
}

void LayoutTest::windowIsFixedAndCannotBeMaximised() {
    TForm1 form;
    const QSize windowSize(kWindowWidth, kWindowHeight);
    QCOMPARE(form.size(), windowSize);
    QCOMPARE(form.minimumSize(), windowSize);
    QCOMPARE(form.maximumSize(), windowSize);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("  Измерение показателя преломления")));
    QVERIFY(!form.windowIcon().isNull());
}

void LayoutTest::editsHaveNoLengthLimit() {
    TForm1 form;
    const QString longText(100000, u'7');
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        edit->setText(longText);
        QCOMPARE(edit->text().size(), longText.size());
        edit->end(false);
        edit->insert(QStringLiteral("8"));
        QCOMPARE(edit->text().size(), longText.size() + 1);
    }
}

void LayoutTest::fontsOfTheLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("color");
    QTest::newRow("title line") << "Label1" << 16 << false << false << QColor(Qt::black);
    QTest::newRow("silver n") << "Label13" << 16 << true << true << QColor(192, 192, 192);
    QTest::newRow("silver index") << "Label15" << 14 << true << true << QColor(192, 192, 192);
    QTest::newRow("side caption") << "Label5" << 16 << true << true << QColor(Qt::black);
    QTest::newRow("index subscript") << "Label9" << 12 << true << true << QColor(Qt::black);
    QTest::newRow("angle field") << "Ed_ugol" << 12 << false << false << QColor(Qt::black);
    QTest::newRow("page button") << "Button2" << 12 << false << false << QColor(Qt::black);
}

void LayoutTest::fontsOfTheLabels() {
    QFETCH(QString, name);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, color);
    TForm1 form;
    QWidget* widget = component(form, qPrintable(name));
    // The layout's Arial, drawn in the font the lab carries for it.
    QCOMPARE(QFontInfo(widget->font()).family(), carriedFamilies(QStringLiteral("Arial")).first());
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), italic);
    if (qobject_cast<QLabel*>(widget))
        QCOMPARE(widget->palette().color(QPalette::WindowText), color);
}

void LayoutTest::overlappingComponentsStackAsLaidOut_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("onTop");
    QTest::newRow("left side button over the caption") << "GroupBox4" << QPoint(186, 27) << "RB1";
    QTest::newRow("right side button over the caption") << "GroupBox4" << QPoint(306, 27) << "RB2";
    QTest::newRow("n1 over the diagram") << "GroupBox3" << QPoint(36, 255) << "Label13";
    QTest::newRow("subscript 2 over the diagram") << "GroupBox3" << QPoint(48, 300) << "Label16";
    QTest::newRow("angle scale over its bed") << "GroupBox3" << QPoint(100, 565) << "Image6";
    QTest::newRow("index scale over its bed") << "GroupBox4" << QPoint(150, 95) << "Image7";
    QTest::newRow("alpha over the worksheet frame") << "GroupBox4" << QPoint(70, 250) << "Image4";
    QTest::newRow("field over the worksheet frame") << "GroupBox4" << QPoint(100, 440) << "Ed_res";
}

void LayoutTest::overlappingComponentsStackAsLaidOut() {
    QFETCH(QString, container);
    QFETCH(QPoint, point);
    QFETCH(QString, onTop);
    TForm1 form;
    QWidget* widget = component(form, qPrintable(container))->childAt(point);
    QVERIFY(widget);
    // A field's own inner widgets count as the field.
    while (widget->objectName().isEmpty())
        widget = widget->parentWidget();
    QCOMPARE(widget->objectName(), onTop);
}

void LayoutTest::experimentPageLiesOnTopOfTheOthers() {
    TForm1 form;
    for (QWidget* page : {form.P1, form.P2, form.P3})
        page->setVisible(true);
    QWidget* widget = form.childAt(500, 300);
    QVERIFY(widget);
    QVERIFY(widget == form.P3 || form.P3->isAncestorOf(widget));
}

void LayoutTest::tabCycleOnTheTitlePage() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Button1); // the first tab stop, at opening
    QCOMPARE(tabCycle(6),
             (QStringList{"Button2", "Button3", "Button4", "Button5", "Button1", "Button2"}));
}

void LayoutTest::tabCycleOnTheExperimentPage() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Button2->click();
    form.Button1->setFocus();
    const QStringList cycle{"Button2", "Button3", "Button4", "Button5", "Ed_ugol",
                            "Edit5",   "Button6", "RB1",     "Ed_n1",   "Ed_n2",
                            "Edit7",   "Edit6",   "Edit8",   "Ed_res",  "Button1"};
    QCOMPARE(tabCycle(int(cycle.size())), cycle);
    // The selected side button is the one tab stop of the pair.
    form.RB2->click();
    form.Button6->setFocus();
    QCOMPARE(tabCycle(2), (QStringList{"RB2", "Ed_n1"}));
}

void LayoutTest::longestVerdictEndsLeftOfTheCheckButton() {
    TForm1 form;
    form.Ed_res->setText(QStringLiteral("7"));
    form.Button6->click();
    QCOMPARE(form.Lbl_otv->text(), QStringLiteral("неверно!"));
    QCOMPARE(form.Lbl_otv->x(), 145);
    QVERIFY(form.Lbl_otv->geometry().right() < form.Button6->x());
}

void LayoutTest::everyControlHasARussianName() {
    TForm1 form;
    const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<SliderThumb*>(widget) || widget == form.Img_osn;
        if (!control || widget->objectName().isEmpty())
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const QString name = widget->accessibleName().isEmpty() && button
                                 ? button->text()
                                 : widget->accessibleName();
        QVERIFY2(name.contains(cyrillic), qPrintable(widget->objectName()));
    }
}

void LayoutTest::thumbTipsPointAtTheEndMarks_data() {
    QTest::addColumn<QString>("thumb");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("left");
    // clang-format off
    QTest::newRow("angle at 0") << "Img_polz" << "Image6" << 65;
    QTest::newRow("angle at 90") << "Img_polz" << "Image6" << 515;
    QTest::newRow("n1 at 1.0") << "Img_n1" << "Image7" << 85;
    QTest::newRow("n1 at 2.5") << "Img_n1" << "Image7" << 385;
    QTest::newRow("n2 at 1.0") << "Img_n2" << "Image8" << 85;
    QTest::newRow("n2 at 2.5") << "Img_n2" << "Image8" << 385;
    // clang-format on
}

void LayoutTest::thumbTipsPointAtTheEndMarks() {
    QFETCH(QString, thumb);
    QFETCH(QString, scale);
    QFETCH(int, left);
    TForm1 form;
    form.Button2->click();
    QWidget* thumbWidget = component(form, qPrintable(thumb));
    QWidget* scaleWidget = component(form, qPrintable(scale));
    thumbWidget->move(left, thumbWidget->y());
    // What the student sees: the window as painted, thumb and scale over the white bed.
    const QImage seen = form.grab().toImage();
    const QPoint thumbAt = thumbWidget->mapTo(&form, QPoint(0, 0));
    const QPoint scaleAt = scaleWidget->mapTo(&form, QPoint(0, 0));
    const auto isInk = [&](int x, int y) { return qGray(seen.pixel(x, y)) < 200; };
    QList<int> tipColumns; // the thumb's top row shows one column: its tip
    for (int x = thumbAt.x(); x < thumbAt.x() + thumbWidget->width(); ++x)
        if (qGray(seen.pixel(x, thumbAt.y())) < 250)
            tipColumns.append(x);
    QCOMPARE(tipColumns.size(), 1);
    const int tip = tipColumns.front();
    const int markRow = scaleAt.y() + 19;
    QVERIFY(isInk(tip, markRow));
    QVERIFY(!isInk(tip - 1, markRow) && !isInk(tip + 1, markRow));
    // The scales' first marks stand at their column 7; the last at 7 + 450 (90 degrees at 5 per
    // degree) and 7 + 300 (2.5 at 200 per unit of index).
    const int travel = left - (thumbWidget == form.Img_polz ? 65 : 85);
    QCOMPARE(tip, scaleAt.x() + 7 + travel);
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
