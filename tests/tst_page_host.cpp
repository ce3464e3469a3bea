// SPDX-License-Identifier: GPL-3.0-or-later
// The window in a page host, as a web page holds it: what the host hears of each answer check
// and of the end of the lab, the work it hands back at the start, and the languages it provides.
#include "app/language/window_language.h"
#include "app/platform/page_host.h"
#include "app/startup/application_setup.h"
#include "experiment/slider.h"
#include "lab_fixture.h"
#include "recording_host.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(LightSide)
Q_DECLARE_METATYPE(Work)

namespace {

QString labelOf(const CheckRecord& record, const QString& key) {
    for (const auto& [name, label] : record.labels)
        if (name == key)
            return label;
    return QString();
}

// The worksheet's fields in the order of a work's texts.
QList<QLineEdit*> worksheetFields(TForm1& form) {
    return {form.Edit5, form.Edit7, form.Edit6, form.Edit8, form.Ed_res};
}

} // namespace

class PageHostTest : public QObject {
    Q_OBJECT

private slots:
    void eachCheckTellsTheHostWhatItFound_data();
    void eachCheckTellsTheHostWhatItFound();
    void checkThatFailsTellsTheHostNothing();
    void keptWorkIsShownAgain_data();
    void keptWorkIsShownAgain();
    void closingTheWindowTellsTheHostTheLabFinished();
    void eachLanguageIsProvidedByTheHost();
};

void PageHostTest::eachCheckTellsTheHostWhatItFound_data() {
    QTest::addColumn<LightSide>("side");
    QTest::addColumn<int>("angleDrag");
    QTest::addColumn<int>("n2Drag");
    QTest::addColumn<QStringList>("typed");
    // Typed into Ed_ugol and Ed_n1 after the drags, and whether a redraw then read them.
    QTest::addColumn<QStringList>("typedSettings");
    QTest::addColumn<bool>("redrawn");
    QTest::addColumn<Work>("work");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("verdict");
    // clang-format off
    QTest::newRow("right, light from the right")
        << LightSide::Right << 150 << 100 << QStringList{"30", "19.5", "0,5", "0,33", "1.50"}
        << QStringList() << false
        << Work{LightSide::Right, "30,0", "1,00", "1,50", "30", "19,5", "0,5", "0,33", "1,50"}
        << "1,50" << true << "верно!";
    QTest::newRow("wrong, as typed")
        << LightSide::Left << 0 << 0 << QStringList{"", "", "", "", "1"}
        << QStringList() << false
        << Work{LightSide::Left, "0,0", "1,00", "1,00", "", "", "", "", "1"}
        << "1,00" << false << "неверно!";
    // The record gives the settings the answer was worked out from: an index typed but not yet
    // drawn does not count, and a typed angle never moves alfa.
    QTest::newRow("typed settings not drawn")
        << LightSide::Left << 150 << 100 << QStringList{"", "", "", "", "1,50"}
        << QStringList{"45", "1,25"} << false
        << Work{LightSide::Left, "30,0", "1,00", "1,50", "", "", "", "", "1,50"}
        << "1,50" << true << "верно!";
    QTest::newRow("typed index drawn")
        << LightSide::Left << 150 << 100 << QStringList{"", "", "", "", "1,1"}
        << QStringList{"45", "1,255"} << true
        << Work{LightSide::Right, "30,0", "1,255", "1,50", "", "", "", "", "1,1"}
        << "1,20" << false << "неверно!";
    // clang-format on
}

// One record for each press that checks, none for the press that resets: the settings and the
// five fields as the window shows them, the answer the check accepts, the verdict and the time.
void PageHostTest::eachCheckTellsTheHostWhatItFound() {
    QFETCH(LightSide, side);
    QFETCH(int, angleDrag);
    QFETCH(int, n2Drag);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, typedSettings);
    QFETCH(bool, redrawn);
    QFETCH(Work, work);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    QFETCH(QString, verdict);

    RecordingHost host;
    ExperimentWindow window;
    TForm1& form = window.form;
    connectToPageHost(form, host);
    QVERIFY(window.open());
    if (side == LightSide::Right)
        QTest::mouseClick(form.RB2, Qt::LeftButton);
    drag(form.Img_polz, angleDrag);
    drag(form.Img_n2, n2Drag);
    const QList<QLineEdit*> fields = worksheetFields(form);
    for (qsizetype i = 0; i < fields.size(); ++i)
        send(fields[i], ::typed(typed[i]));
    const QList<QLineEdit*> settings{form.Ed_ugol, form.Ed_n1};
    for (qsizetype i = 0; i < typedSettings.size(); ++i) {
        settings[i]->selectAll();
        QTest::keyClicks(settings[i], typedSettings[i]);
    }
    if (redrawn)
        QTest::mouseClick(form.RB2, Qt::LeftButton);

    const QDateTime before = QDateTime::currentDateTimeUtc();
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTimeUtc();
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(host.checks.size(), 1);
    const CheckRecord& record = host.checks.first();
    QCOMPARE(record.work, work);
    QCOMPARE(record.expected, expected);
    QCOMPARE(record.right, right);
    QCOMPARE(record.verdict, verdict);
    QVERIFY(record.time >= before && record.time <= after);
    QCOMPARE(labelOf(record, "side"), work.side == LightSide::Right
                                          ? QStringLiteral("Падающий луч справа")
                                          : QStringLiteral("Падающий луч слева"));
    QCOMPARE(labelOf(record, "n21"), QStringLiteral("Относительный показатель преломления n21"));
    QCOMPARE(labelOf(record, "expected"), QStringLiteral("Правильный ответ"));
    QCOMPARE(labelOf(record, "verdict"), QStringLiteral("Результат проверки"));
    QCOMPARE(record.labels.size(), 11);

    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(host.checks.size(), 1);
    send(form.Ed_res, ::typed("0"));
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(host.checks.size(), 2);
    QCOMPARE(host.checks.last().work.n21, work.n21 + "0");
    QVERIFY(!host.checks.last().right);
    QCOMPARE(host.finished, 0);
}

// A check that stops at its division, where n1 was typed as zero, found nothing to tell.
void PageHostTest::checkThatFailsTellsTheHostNothing() {
    RecordingHost host;
    ExperimentWindow window;
    TForm1& form = window.form;
    connectToPageHost(form, host);
    QVERIFY(window.open());
    form.Ed_n1->setText("0");
    QTest::mouseClick(form.RB2, Qt::LeftButton);
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(window.errors.size(), 2);
    QCOMPARE(window.errors.last(), QStringLiteral("Floating point division by zero."));
    QVERIFY(host.checks.isEmpty());
}

void PageHostTest::keptWorkIsShownAgain_data() {
    QTest::addColumn<Work>("kept");
    QTest::addColumn<Work>("shown");
    // clang-format off
    QTest::newRow("as recorded")
        << Work{LightSide::Right, "30,0", "1,20", "1,50", "30", "19,5", "0,5", "0,33", "1,25"}
        << Work{LightSide::Right, "30,0", "1,20", "1,50", "30", "19,5", "0,5", "0,33", "1,25"};
    QTest::newRow("written with points")
        << Work{LightSide::Left, "42.4", "1.3", "2", "42.4", "", "", "", "1.54"}
        << Work{LightSide::Left, "42,4", "1,30", "2,00", "42,4", "", "", "", "1,54"};
    QTest::newRow("beyond the scales")
        << Work{LightSide::Left, "120", "0,5", "9", "", "", "", "", ""}
        << Work{LightSide::Left, "90,0", "1,00", "2,50", "", "", "", "", ""};
    // Settings that are no numbers leave their thumbs alone; the worksheet keeps what its entry
    // rules let in.
    QTest::newRow("not what the window writes")
        << Work{LightSide::Left, "abc", "", "-1,5", "1,5a", "1,,5", "<b>2</b>", "x", "1 5"}
        << Work{LightSide::Left, "0,0", "1,00", "1,00", "1,5", "1,5", "2", "", "15"};
    // clang-format on
}

void PageHostTest::keptWorkIsShownAgain() {
    QFETCH(Work, kept);
    QFETCH(Work, shown);
    RecordingHost host;
    host.kept = kept;
    ExperimentWindow window;
    TForm1& form = window.form;
    connectToPageHost(form, host);
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(form.shownWork(), shown);
    // The thumbs stand at their settings, and the diagram was drawn with them.
    QCOMPARE(angleText(form.Img_polz->x()), shown.angle);
    QCOMPARE(indexText(form.Img_n1->x()), shown.n1);
    QCOMPARE(indexText(form.Img_n2->x()), shown.n2);
    QCOMPARE(form.state().alfa, alfaFromAngleText(shown.angle));
    QCOMPARE(form.state().n2, recordedNumber(shown.n2));
    QVERIFY(host.checks.isEmpty());
    QCOMPARE(form.Button6->text(), TForm1::checkCaption());
}

// "Закрыть" closes the window, the application's last: the host hears that the lab ended, and a
// page's program, which the page goes on holding, does not leave its event loop.
void PageHostTest::closingTheWindowTellsTheHostTheLabFinished() {
    RecordingHost host;
    TForm1 form;
    connectToPageHost(form, host);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTimer::singleShot(0, form.Button5, &QPushButton::click);
    bool loopWentOn = false;
    QTimer::singleShot(300, qApp, [&] {
        loopWentOn = true;
        QCoreApplication::quit();
    });
    QCOMPARE(QApplication::exec(), 0);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QVERIFY(form.isHidden());
    QCOMPARE(host.finished, 1);
    QVERIFY(loopWentOn);
    QVERIFY(host.checks.isEmpty());
}

void PageHostTest::eachLanguageIsProvidedByTheHost() {
    RecordingHost host;
    QVERIFY(useLanguage(QStringLiteral("en")));
    QVERIFY(useLanguage(kSourceLanguage));
    QCOMPARE(host.providedLanguages, (QStringList{"en", kSourceLanguage}));
}

QTEST_MAIN(PageHostTest)
#include "tst_page_host.moc"
