// SPDX-License-Identifier: GPL-3.0-or-later
// The window in a teacher's task: the unknown medium shown nowhere until the task is done, the
// worksheet judged from its readings with the first field that is off named, the table page with
// its plot, the end of the task that reveals the unknown, the student's name asked at the start,
// the record printed as PDF; and without a task, nothing of it made.
#include "app/platform/record_printer.h"
#include "app/platform/record_printing.h"
#include "app/startup/application_setup.h"
#include "app/widgets/announcer.h"
#include "app/widgets/measurement_plot.h"
#include "app/window/name_dialog.h"
#include "app/window/task_mode.h"
#include "lab_fixture.h"
#include "recording_host.h"
#include "worksheet/answer_check.h"
#include "worksheet/task_judging.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(UnknownMedium)
Q_DECLARE_METATYPE(WorksheetField)

namespace {

const QString kStudent = QStringLiteral("Иванов Иван");

Task taskOf(UnknownMedium unknown, int measurements = 3) {
    Task task;
    task.unknown = unknown;
    task.measurements = measurements;
    task.number = 4711;
    return task;
}

// The launch the command line gives for the task and the student, as the desktop's host reads it.
TaskLaunch launchFor(const Task& task, const QString& student = kStudent) {
    QStringList arguments{QStringLiteral("refraction"), QStringLiteral("--task"), taskCode(task)};
    if (!student.isEmpty())
        arguments << QStringLiteral("--student") << student;
    return taskLaunchFromArguments(arguments);
}

// The window of a test in a task, on its experiment page, told to its host.
class TaskWindow {
public:
    explicit TaskWindow(const TaskLaunch& launch) {
        host.launch = launch;
        connectToPageHost(window.form, host);
    }
    [[nodiscard]] bool open() { return window.open(); }
    TForm1& form() { return window.form; }
    TaskMode& task() { return *window.form.taskMode(); }
    QStringList& errors() { return window.errors; }

    RecordingHost host;
    ExperimentWindow window;
};

QString withComma(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

QList<QLineEdit*> worksheetFields(TForm1& form) {
    return {form.Edit5, form.Edit7, form.Edit6, form.Edit8, form.Ed_res};
}

// Sets the angle of incidence with the mouse, types the worksheet afresh and presses "Проверить";
// a check shown before is cleared first.
void checkAt(TForm1& form, double degrees, const std::optional<WorksheetTexts>& texts = {}) {
    if (form.Button6->text() != TForm1::checkCaption())
        QTest::mouseClick(form.Button6, Qt::LeftButton);
    drag(form.Img_polz, leftForValue(kAngleSlider, degrees) - form.Img_polz->x());
    const WorksheetTexts worksheet = texts ? *texts : carefulReadings(form);
    const QStringList values{worksheet.alpha, worksheet.beta, worksheet.sinAlpha, worksheet.sinBeta,
                             worksheet.n21};
    const QList<QLineEdit*> fields = worksheetFields(form);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        fields[i]->clear();
        send(fields[i], typed(values[i]));
    }
    QTest::mouseClick(form.Button6, Qt::LeftButton);
}

// The rows of measurements the task's table shows.
int tableRows(const TaskMode& task) {
    int rows = 0;
    while (task.page()->findChild<QLabel*>(QStringLiteral("Tbl_izm_%1_0").arg(rows + 1)))
        ++rows;
    return rows;
}

QString announced(TForm1& form) { return form.findChild<Announcer*>()->accessibleName(); }

// Every text the accessibility tree of the window gives, with each slider's value.
QStringList accessibleTexts(TForm1& form) {
    QStringList texts;
    QList<QWidget*> widgets = form.findChildren<QWidget*>();
    widgets.prepend(&form);
    for (QWidget* widget : widgets) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        if (node == nullptr)
            continue;
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help})
            texts.append(node->text(kind));
        if (QAccessibleValueInterface* value = node->valueInterface())
            texts.append(value->currentValue().toString());
    }
    return texts;
}

// The texts by which the unknown index could be recognised: as its field would show it, and
// exactly.
QStringList unknownTexts(const TaskProgress& progress) {
    return {indexText(progress.unknownLeft()), exactIndexText(progress.unknownLeft())};
}

// Whether a pixel of the image within the rectangle has the colour, give or take the antialiasing
// of a line's edge.
bool hasPixelOf(const QImage& image, const QRect& where, const QColor& color) {
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <=
                24)
                return true;
        }
    return false;
}

QString pdfText(const QString& path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return QString();
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TaskWindowTest : public QObject {
    Q_OBJECT

private slots:
    void unknownIsShownNowhere_data();
    void unknownIsShownNowhere();
    void threeMeasurementsDoTheTask();
    void wrongReadingNamesItsField_data();
    void wrongReadingNamesItsField();
    void checkWithNothingToMeasureSaysSo_data();
    void checkWithNothingToMeasureSaysSo();
    void studentNameIsAskedOnceAtTheStart();
    void quittingTheNameQuestionClosesTheLab();
    void keptProgressIsShownAgain();
    void recordIsPrintedAsPdf();
    void recordPrinterIsAModuleOfItsOwn();
    void withoutATaskNothingOfItIsMade();
};

void TaskWindowTest::unknownIsShownNowhere_data() {
    QTest::addColumn<UnknownMedium>("unknown");
    QTest::newRow("lower medium") << UnknownMedium::Lower;
    QTest::newRow("upper medium") << UnknownMedium::Upper;
}

// Its field shows "?" and takes no typing; its thumb is hidden at the scale's start and moves for
// no mouse, key or screen reader; no accessible text nor the record of a check carries it; and the
// diagram is drawn with exactly the index the student's medium has.
void TaskWindowTest::unknownIsShownNowhere() {
    QFETCH(UnknownMedium, unknown);
    TaskWindow window(launchFor(taskOf(unknown)));
    QVERIFY(window.open());
    TForm1& form = window.form();
    QVERIFY(form.taskMode() != nullptr);
    const TaskProgress& progress = window.task().progress();
    QCOMPARE(progress.student(), QStringLiteral("иванов иван"));
    const bool upper = unknown == UnknownMedium::Upper;
    QLineEdit* field = upper ? form.Ed_n1 : form.Ed_n2;
    SliderThumb* thumb = upper ? form.Img_n1 : form.Img_n2;
    QLineEdit* knownField = upper ? form.Ed_n2 : form.Ed_n1;

    QCOMPARE(field->text(), QStringLiteral("?"));
    QVERIFY(field->isReadOnly());
    QVERIFY(!thumb->isVisible());
    QCOMPARE(thumb->x(), kIndexSlider.minLeft);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(thumb);
    QVERIFY(slider->valueInterface() == nullptr);
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("?"));
    QCOMPARE(upper ? form.state().n1 : form.state().n2, progress.unknownIndex());
    QCOMPARE(knownField->text(), QStringLiteral("1,00"));

    field->setFocus();
    QTest::keyClick(field, Qt::Key_PageUp);
    thumb->requestValue(2.0);
    send(field, typed("2"));
    QCOMPARE(field->text(), QStringLiteral("?"));
    QCOMPARE(thumb->x(), kIndexSlider.minLeft);
    QCOMPARE(upper ? form.state().n1 : form.state().n2, progress.unknownIndex());

    // The known medium's slider works as without a task; the upper one unknown, the light is
    // refracted only into a lower medium denser than it.
    if (upper)
        drag(form.Img_n2, kIndexSlider.maxLeft - form.Img_n2->x());
    // Readings that could not be taken for the index: a sine is below 1, the index above.
    checkAt(form, 40, WorksheetTexts{"40", "20", "0,643", "0,342", "0,1"});
    QCOMPARE(window.host.checks.size(), 1);
    const CheckRecord& record = window.host.checks.first();
    QCOMPARE(upper ? record.work.n1 : record.work.n2, QStringLiteral("?"));
    QVERIFY(record.expected.isEmpty());
    QVERIFY(!form.Ed_otv->isVisible());
    const QString json = QString::fromUtf8(checkRecordJson(record));
    QStringList seen = accessibleTexts(form);
    seen << json << announced(form) << window.task().messageLine()->text();
    for (const QString& text : unknownTexts(progress))
        for (const QString& where : seen)
            QVERIFY2(!where.contains(text),
                     qPrintable(QStringLiteral("%1 in %2").arg(text, where)));
    QVERIFY(window.errors().isEmpty());
}

// Three measurements at angles 20° apart, each typed as a student would: each accepted, a row of
// the table and a point of the plot; the third does the task, which says so, and shows the
// unknown in its field, on its slider and in the record.
void TaskWindowTest::threeMeasurementsDoTheTask() {
    TaskWindow window(launchFor(taskOf(UnknownMedium::Lower)));
    QVERIFY(window.open());
    TForm1& form = window.form();
    TaskMode& task = window.task();
    const Ui::TaskPage& page = task.pageParts();
    QVERIFY(task.pageButton()->isVisible());

    const double angles[] = {20, 40, 60};
    for (int i = 0; i < 3; ++i) {
        checkAt(form, angles[i]);
        QCOMPARE(form.Lbl_otv->text(), QStringLiteral("верно!"));
        QCOMPARE(form.Lbl_otv->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(tableRows(task), i + 1);
        QCOMPARE(window.host.checks.last().task->outcome, QStringLiteral("right"));
        if (i < 2) {
            const QString message = QStringLiteral("Измерение принято: %1 из 3.").arg(i + 1);
            QCOMPARE(task.messageLine()->text(), message);
            QCOMPARE(announced(form), QStringLiteral("верно! ") + message);
            QCOMPARE(form.Ed_n2->text(), QStringLiteral("?"));
        }
        if (i == 0) {
            // A repeat at an angle nearer than the task's 10° to an accepted one is no
            // measurement.
            checkAt(form, 25);
            QVERIFY(form.Lbl_otv->text().isEmpty());
            QCOMPARE(task.messageLine()->text(),
                     QStringLiteral("Угол падения слишком близок к принятому 20,0°: измените его "
                                    "хотя бы на 10°."));
            QCOMPARE(tableRows(task), 1);
        }
    }
    QCOMPARE(window.host.progressed.size(), 4);
    const TaskProgress& progress = task.progress();
    QVERIFY(progress.done());
    const QString result = fitText(*progress.result());
    const QString index = exactIndexText(progress.unknownLeft());
    QVERIFY(task.messageLine()->text().startsWith(QStringLiteral("Задание выполнено!")));
    QVERIFY(task.messageLine()->text().contains(QStringLiteral("n2 = ") + index));
    QVERIFY(announced(form).contains(QStringLiteral("Задание выполнено!")));

    QTest::mouseClick(task.pageButton(), Qt::LeftButton);
    QVERIFY(task.page()->isVisible());
    QVERIFY(!form.P3->isVisible());
    QCOMPARE(task.tableCell(2, 1)->text(), QStringLiteral("40,0"));
    QCOMPARE(task.tableCell(2, 1)->accessibleDescription(), QStringLiteral("α, °"));
    QCOMPARE(task.tableCell(3, 6)->text(), QStringLiteral("верно!"));
    QCOMPARE(page.Lbl_sdelano->text(), QStringLiteral("Принято измерений: 3 из 3"));
    QCOMPARE(page.Lbl_nakl->text(), QStringLiteral("Наклон прямой: n21 = ") + result);
    QVERIFY(page.Lbl_itog->text().contains(QStringLiteral("Ваш результат: n21 = ") + result));
    QVERIFY(page.Lbl_itog->text().contains(QStringLiteral("n2 = ") + index));

    // A point of the plot where each measurement lies, and the fitted line through the origin.
    const QImage plot = page.Img_graf->grab().toImage();
    const QRect area = page.Img_graf->rect();
    for (const QPointF& point : page.Img_graf->data().points)
        QCOMPARE(plot.pixelColor(plotPosition(area, point).toPoint()), kPlotPointColor);
    const double slope = *page.Img_graf->data().slope;
    const QPoint onTheLine = plotPosition(area, {0.5 / slope, 0.5}).toPoint();
    QVERIFY(hasPixelOf(plot, QRect(onTheLine - QPoint(1, 1), QSize(3, 3)), kPlotLineColor));
    QCOMPARE(page.Img_graf->data().points.size(), 3);

    // Revealed: the field shows the index, the thumb stands at it and tells its value; still
    // nothing moves it.
    QCOMPARE(form.Ed_n2->text(), indexText(progress.unknownLeft()));
    QVERIFY(!form.Img_n2->isHidden());
    QCOMPARE(form.Img_n2->x(), progress.unknownLeft());
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(form.Img_n2);
    QVERIFY(slider->valueInterface() != nullptr);
    const TaskCheck& last = *window.host.checks.last().task;
    QVERIFY(last.done);
    QCOMPARE(last.unknownIndex, index);
    QCOMPARE(last.result, result);
    QCOMPARE(window.host.checks.last().work.n2, index);
    QCOMPARE(window.host.checks.last().expected, expectedAnswer(1, progress.unknownIndex()));
    QCOMPARE(window.host.progressed.last().toJson(), progress.toJson());

    // Any check after it only says the task is done.
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    checkAt(form, 80);
    QCOMPARE(task.messageLine()->text(),
             QStringLiteral("Задание уже выполнено: все измерения приняты."));
    QCOMPARE(progress.measurements().size(), 3);
    QVERIFY(window.errors().isEmpty());
}

void TaskWindowTest::wrongReadingNamesItsField_data() {
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("sinAlpha");
    QTest::addColumn<QString>("sinBeta");
    QTest::addColumn<QString>("n21");
    QTest::addColumn<QString>("fieldKey");
    QTest::addColumn<QString>("message");
    // At 40° into the student's medium; "=" stands for the careful reading of that field.
    QTest::newRow("alpha off the disk") << "45"
                                        << "="
                                        << "="
                                        << "="
                                        << "="
                                        << "alpha"
                                        << "Угол падения α не тот, что на диске: измерьте снова.";
    QTest::newRow("beta a division off")
        << "="
        << "+5"
        << "="
        << "="
        << "="
        << "beta"
        << "Угол преломления β не тот, что на диске: измерьте снова.";
    QTest::newRow("sin alpha of another angle")
        << "="
        << "="
        << "0,5"
        << "="
        << "="
        << "sinAlpha"
        << "sin α не синус записанного угла: вычислите снова.";
    QTest::newRow("sin beta left empty") << "="
                                         << "="
                                         << "="
                                         << ""
                                         << "="
                                         << "sinBeta"
                                         << "sin β: впишите число.";
    QTest::newRow("n21 not the quotient")
        << "="
        << "="
        << "="
        << "="
        << "+0,1"
        << "n21"
        << "n21 не равен отношению записанных синусов: вычислите снова.";
}

// The verdict is "неверно!"; the line under the check button and the screen reader name the first
// field that is off and what to do, and so does the record.
void TaskWindowTest::wrongReadingNamesItsField() {
    QFETCH(QString, alpha);
    QFETCH(QString, beta);
    QFETCH(QString, sinAlpha);
    QFETCH(QString, sinBeta);
    QFETCH(QString, n21);
    QFETCH(QString, fieldKey);
    QFETCH(QString, message);
    TaskWindow window(launchFor(taskOf(UnknownMedium::Lower)));
    QVERIFY(window.open());
    TForm1& form = window.form();
    drag(form.Img_polz, leftForValue(kAngleSlider, 40) - form.Img_polz->x());
    const WorksheetTexts careful = carefulReadings(form);
    // "=" keeps the careful reading, "+d" adds d to it, anything else is typed as it stands.
    const auto reading = [](const QString& row, QString careful, int decimals) {
        if (row == u"=")
            return careful;
        if (!row.startsWith(u'+'))
            return row;
        const double added = QString(row.mid(1)).replace(u',', u'.').toDouble();
        return withComma(careful.replace(u',', u'.').toDouble() + added, decimals);
    };
    const WorksheetTexts worksheet{reading(alpha, careful.alpha, 1), reading(beta, careful.beta, 0),
                                   reading(sinAlpha, careful.sinAlpha, 3),
                                   reading(sinBeta, careful.sinBeta, 3),
                                   reading(n21, careful.n21, 2)};
    checkAt(form, 40, worksheet);

    QCOMPARE(form.Lbl_otv->text(), QStringLiteral("неверно!"));
    QCOMPARE(form.Lbl_otv->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(window.task().messageLine()->text(), message);
    QCOMPARE(announced(form), QStringLiteral("неверно! ") + message);
    const TaskCheck& check = *window.host.checks.last().task;
    QCOMPARE(check.outcome, QStringLiteral("wrong"));
    QCOMPARE(check.field, fieldKey);
    QCOMPARE(check.message, message);
    QCOMPARE(window.task().progress().measurements().size(), 0);

    // The reset clears the verdict and the line.
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QVERIFY(form.Lbl_otv->text().isEmpty());
    QVERIFY(window.task().messageLine()->text().isEmpty());
    QVERIFY(window.errors().isEmpty());
}

void TaskWindowTest::checkWithNothingToMeasureSaysSo_data() {
    QTest::addColumn<double>("angle");
    // Where the known upper medium is set to 2,50, or nothing then.
    QTest::addColumn<bool>("denseAbove");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("along the normal")
        << 0.0 << false << "along-the-normal"
        << "Луч падает по нормали: угла преломления нет. Поверните лампу.";
    QTest::newRow("grazing incidence")
        << 90.0 << false << "grazing-incidence"
        << "Луч скользит вдоль границы: угла преломления нет. Уменьшите угол падения.";
    QTest::newRow("total internal reflection")
        << 80.0 << true << "total-reflection"
        << "Полное внутреннее отражение: преломлённого луча нет. Уменьшите угол падения.";
}

// No verdict: the line under the check button says why there is nothing to measure, and nothing
// is counted.
void TaskWindowTest::checkWithNothingToMeasureSaysSo() {
    QFETCH(double, angle);
    QFETCH(bool, denseAbove);
    QFETCH(QString, situation);
    QFETCH(QString, message);
    TaskWindow window(launchFor(taskOf(UnknownMedium::Lower)));
    QVERIFY(window.open());
    TForm1& form = window.form();
    if (denseAbove)
        drag(form.Img_n1, kIndexSlider.maxLeft - form.Img_n1->x());
    checkAt(form, angle, WorksheetTexts{"1", "1", "1", "1", "1"});
    QVERIFY(form.Lbl_otv->text().isEmpty());
    QCOMPARE(window.task().messageLine()->text(), message);
    QCOMPARE(announced(form), message);
    QCOMPARE(window.host.checks.last().task->situation, situation);
    QVERIFY(!window.host.checks.last().right);
    QCOMPARE(window.task().progress().measurements().size(), 0);
    QVERIFY(window.errors().isEmpty());
}

// Without a student named, the window asks once it is shown: a name of blanks starts nothing, a
// name typed starts the task with the medium drawn from it.
void TaskWindowTest::studentNameIsAskedOnceAtTheStart() {
    TaskWindow window(launchFor(taskOf(UnknownMedium::Lower), QString()));
    TForm1& form = window.form();
    QVERIFY(form.taskMode() == nullptr);
    QVERIFY(window.open());
    QTRY_VERIFY(form.nameDialog() != nullptr && form.nameDialog()->isVisible());
    StudentNameDialog& dialog = *form.nameDialog();
    QVERIFY(dialog.isModal());
    send(dialog.nameEdit, typed("   "));
    QVERIFY(!dialog.startButton->isEnabled());
    QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    dialog.nameEdit->clear();
    send(dialog.nameEdit, typed(" Петров  Пётр"));
    QVERIFY(dialog.startButton->isEnabled());
    QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
    QVERIFY(form.nameDialog() == nullptr);
    QVERIFY(form.taskMode() != nullptr);
    const TaskProgress& progress = form.taskMode()->progress();
    QCOMPARE(progress.student(), QStringLiteral("петров петр"));
    QCOMPARE(progress.unknownLeft(),
             unknownIndexLeft(taskOf(UnknownMedium::Lower), QStringLiteral("петров петр")));
    QCOMPARE(form.Ed_n2->text(), QStringLiteral("?"));
    QCOMPARE(form.state().n2, progress.unknownIndex());
}

// Quitting the question ends the lab: a task was asked for, and work outside it would count for
// nothing.
void TaskWindowTest::quittingTheNameQuestionClosesTheLab() {
    TaskWindow window(launchFor(taskOf(UnknownMedium::Lower), QString()));
    TForm1& form = window.form();
    QVERIFY(window.open());
    QTRY_VERIFY(form.nameDialog() != nullptr && form.nameDialog()->isVisible());
    QTest::mouseClick(form.nameDialog()->quitButton, Qt::LeftButton);
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(form.taskMode() == nullptr);
}

// A task kept done comes back done: its table, and the unknown shown.
void TaskWindowTest::keptProgressIsShownAgain() {
    const Task task = taskOf(UnknownMedium::Lower, 1);
    QByteArray kept;
    {
        TaskWindow first(launchFor(task));
        QVERIFY(first.open());
        checkAt(first.form(), 50);
        QVERIFY(first.task().progress().done());
        kept = first.task().progress().toJson();
    }
    const TaskLaunch launch = taskLaunchFromArguments(
        {"refraction", "--task", taskCode(task), "--progress", QString::fromUtf8(kept)});
    QVERIFY(launch.progress);
    TaskWindow window(launch);
    const TaskProgress& progress = window.task().progress();
    QCOMPARE(tableRows(window.task()), 1);
    QCOMPARE(window.form().Ed_n2->text(), indexText(progress.unknownLeft()));
    QCOMPARE(window.form().state().n2, progress.unknownIndex());
    QVERIFY(window.task().pageParts().Lbl_itog->text().startsWith(
        QStringLiteral("Задание выполнено!")));
}

// "Печать" hands the host the record, which prints as PDF: the task, the student, the table, the
// result, the unknown and every check of the session, on A4.
void TaskWindowTest::recordIsPrintedAsPdf() {
    TaskWindow window(launchFor(taskOf(UnknownMedium::Lower)));
    QVERIFY(window.open());
    TForm1& form = window.form();
    checkAt(form, 30, WorksheetTexts{"30", "5", "0,5", "0,087", "5,75"});
    for (const double angle : {20.0, 40.0, 60.0})
        checkAt(form, angle);
    QTest::mouseClick(window.task().pageButton(), Qt::LeftButton);
    QVERIFY(window.task().pageParts().Button8->isVisible());
    QTest::mouseClick(window.task().pageParts().Button8, Qt::LeftButton);
    QCOMPARE(window.host.printed.size(), std::size_t(1));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("record.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        setUpRecordPrinter(printer, *window.host.printed.front());
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        printRecordOn(*window.host.printed.front(), printer);
    }
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    const qsizetype pages =
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
    // The plot is a picture in it.
    QVERIFY(bytes.contains("/Subtype /Image"));

    const QString text = pdfText(path);
    if (text.isEmpty())
        QSKIP("pdftotext is not installed: the PDF's text is not read back");
    const TaskProgress& progress = window.task().progress();
    for (const QString& expected :
         {taskCode(progress.task()), QStringLiteral("Ученик: иванов иван"),
          QStringLiteral("Принято измерений: 3 из 3"), fitText(*progress.result()),
          QStringLiteral("n2 = ") + exactIndexText(progress.unknownLeft()),
          QStringLiteral("Угол преломления β не тот, что на диске"), QStringLiteral("верно!")})
        QVERIFY2(text.simplified().contains(expected), qPrintable(expected + u'\n' + text));
}

// The desktop's printer of records is a module that loads, found beside the program, and a
// folder without it has none.
void TaskWindowTest::recordPrinterIsAModuleOfItsOwn() {
    const QFileInfo module(QStringLiteral(LAB_RECORD_PRINTER_FILE));
    QTemporaryDir empty;
    QCOMPARE(recordPrinterFile({empty.path(), module.absolutePath()}), module.absoluteFilePath());
    QVERIFY(recordPrinterFile({empty.path()}).isEmpty());
    QVERIFY(loadRecordPrinter(module.absoluteFilePath()) != nullptr);
    QVERIFY(loadRecordPrinter(empty.filePath(QStringLiteral("none"))) == nullptr);
}

// Outside a task the window is as it was: no button, line or page of a task; a student named is
// kept for the records all the same.
void TaskWindowTest::withoutATaskNothingOfItIsMade() {
    const QStringList before = [] {
        ExperimentWindow plain;
        QStringList names;
        for (const QObject* child : plain.form.findChildren<QObject*>())
            names.append(child->objectName());
        return names;
    }();
    TaskWindow window(taskLaunchFromArguments({"refraction", "--student", "Сидорова Анна"}));
    QVERIFY(window.open());
    TForm1& form = window.form();
    QVERIFY(form.taskMode() == nullptr);
    QStringList names;
    for (const QObject* child : form.findChildren<QObject*>())
        names.append(child->objectName());
    QCOMPARE(names, before);
    QCOMPARE(form.Ed_n2->text(), QStringLiteral("1,00"));
    form.Ed_res->setText(QStringLiteral("1,00"));
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Lbl_otv->text(), QStringLiteral("верно!"));
    QCOMPARE(window.host.checks.last().student, QStringLiteral("сидорова анна"));
    QVERIFY(!window.host.checks.last().task);
    QVERIFY(window.host.progressed.isEmpty());
}

QTEST_MAIN(TaskWindowTest)
#include "tst_task_window.moc"
