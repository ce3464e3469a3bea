// SPDX-License-Identifier: GPL-3.0-or-later
// A student's progress in a task: measurements accepted one by one until the task is done, the
// result fitted to them, and the state as JSON, read back only when every part of it holds.
#include "experiment/ray_diagram.h"
#include "experiment/slider.h"
#include "worksheet/task_progress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cmath>

class TaskProgressTest : public QObject {
    Q_OBJECT

private slots:
    void acceptsMeasurementsUntilDone();
    void keepsItsStateAsJson();
    void refusesStatesThatDoNotHold_data();
    void refusesStatesThatDoNotHold();
    void aFullTableFitsSuspendData();
};

namespace {

// Иванов Иван's medium in the default task is 1,82 below air: n21 is 1,82.
const QString kStudent = QStringLiteral("иванов иван");

DrawnExperiment at(double degrees, double n2 = 1.82) {
    return {leftForValue(kAngleSlider, degrees), 1.0, n2};
}

// Right readings at 20°, 40° and 60°, where the diagram's β is 10,83°, 20,68° and 28,41°.
const WorksheetTexts kAt20{"20", "11", "0,342", "0,191", "1,79"};
const WorksheetTexts kAt40{"40", "21", "0.643", "0.358", "1.80"};
const WorksheetTexts kAt60{"60", "28", "0,866", "0,469", "1,85"};

// The state of a run with all three measurements.
QByteArray doneJson() {
    TaskProgress progress(Task{}, kStudent);
    progress.check(at(20), kAt20);
    progress.check(at(40), kAt40, u'.');
    progress.check(at(60), kAt60);
    return progress.toJson();
}

// The state as JSON with one change made to its object.
template <typename Change> QByteArray changed(Change change) {
    QJsonObject object = QJsonDocument::fromJson(doneJson()).object();
    change(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The same with one change made to its second measurement.
template <typename Change> QByteArray changedRow(Change change) {
    return changed([&](QJsonObject& object) {
        QJsonArray rows = object.value(QLatin1String("measurements")).toArray();
        QJsonObject row = rows[1].toObject();
        change(row);
        rows[1] = row;
        object.insert(QLatin1String("measurements"), rows);
    });
}

} // namespace

void TaskProgressTest::acceptsMeasurementsUntilDone() {
    TaskProgress progress(Task{}, kStudent);
    QCOMPARE(exactIndexText(progress.unknownLeft()), QStringLiteral("1,82"));
    QVERIFY(progress.indices(1.0) == (MediumIndices{1.0, 1.82}));
    QVERIFY(!progress.result());

    QCOMPARE(progress.check(at(20), kAt20).kind, JudgementKind::Right);
    QCOMPARE(progress.score(), 1.0 / 3);
    QVERIFY(!progress.done());
    QVERIFY(progress.result() && !progress.result()->fromScatter);

    WorksheetTexts offBeta = kAt40;
    offBeta.beta = QStringLiteral("26");
    QCOMPARE(progress.check(at(40), offBeta, u'.').kind, JudgementKind::Wrong);
    QCOMPARE(progress.check(at(25), kAt20).kind, JudgementKind::Repeat);
    QCOMPARE(progress.measurements().size(), 1);

    QCOMPARE(progress.check(at(40), kAt40, u'.').kind, JudgementKind::Right);
    QCOMPARE(progress.check(at(60), kAt60).kind, JudgementKind::Right);
    QVERIFY(progress.done());
    QCOMPARE(progress.score(), 1.0);
    QCOMPARE(progress.check(at(80), kAt60).kind, JudgementKind::TaskDone);
    // Kept with the lab's own comma, whatever sign they were typed with.
    QCOMPARE(progress.measurements()[1].worksheet.sinAlpha, QStringLiteral("0,643"));
    const std::optional<LineFit> fit = progress.result();
    QVERIFY(fit && fit->fromScatter);
    QCOMPARE(fitText(*fit), QStringLiteral("1,82 ± 0,02"));
}

void TaskProgressTest::keepsItsStateAsJson() {
    const QByteArray json = doneJson();
    const std::optional<TaskProgress> progress = TaskProgress::fromJson(json);
    QVERIFY(progress);
    QVERIFY(progress->task() == Task{});
    QCOMPARE(progress->student(), kStudent);
    QCOMPARE(progress->measurements().size(), 3);
    QVERIFY(progress->done());
    QCOMPARE(progress->toJson(), json);
    // A state from before the first measurement.
    const std::optional<TaskProgress> fresh =
        TaskProgress::fromJson(TaskProgress(Task{}, kStudent).toJson());
    QVERIFY(fresh && fresh->measurements().isEmpty());
}

void TaskProgressTest::refusesStatesThatDoNotHold_data() {
    QTest::addColumn<QByteArray>("json");
    const auto set = [](const char* key, QJsonValue value) {
        return [=](QJsonObject& object) { object.insert(QLatin1String(key), value); };
    };
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1,");
    QTest::newRow("an array") << QByteArray("[]");
    QTest::newRow("another version") << changed(set("version", 2));
    QTest::newRow("a mistyped code") << changed(set("task", "Y6Y-6XM-RE5"));
    QTest::newRow("no student") << changed(set("student", ""));
    QTest::newRow("a student as a number") << changed(set("student", 5));
    QTest::newRow("measurements not a list") << changed(set("measurements", "none"));
    QTest::newRow("another student's medium") << changedRow(set("n2", 1.825));
    QTest::newRow("the known medium moved") << changedRow(set("n1", 1.2));
    QTest::newRow("no diagram could be drawn") << changedRow(set("n1", 0));
    QTest::newRow("a wrong reading") << changedRow(set("beta", "26"));
    QTest::newRow("a reading as a number") << changedRow(set("beta", 21));
    QTest::newRow("a point for the comma") << changedRow(set("sinAlpha", "0.643"));
    QTest::newRow("an angle off the thumb's steps") << changedRow(set("angle", 401));
    QTest::newRow("an angle beyond 90") << changedRow(set("angle", 902));
    QTest::newRow("an angle as text") << changedRow(set("angle", "400"));
    QTest::newRow("a repeated angle") << changedRow(set("angle", 200));
    QTest::newRow("one measurement too many") << changed([](QJsonObject& object) {
        QJsonArray rows = object.value(QLatin1String("measurements")).toArray();
        rows.append(rows[0]);
        object.insert(QLatin1String("measurements"), rows);
    });
}

void TaskProgressTest::refusesStatesThatDoNotHold() {
    QFETCH(QByteArray, json);
    QVERIFY(!TaskProgress::fromJson(json));
}

// Nine measurements, each field at its 20 characters, and a platform's identity of 255
// characters that JSON writes as six each: within the 4096 characters of cmi.suspend_data.
void TaskProgressTest::aFullTableFitsSuspendData() {
    Task task;
    task.measurements = 9;
    TaskProgress progress(task, QString(kMaxIdentityLength, QChar(1)));
    const double n21 = shownRatio(1.0, progress.unknownIndex());
    const auto longText = [](double value) {
        return QString::number(value, 'f', 18).left(kMaxFieldLength).replace(u'.', u',');
    };
    const auto valueOf = [](const QString& text) {
        return QString(text).replace(u',', u'.').toDouble();
    };
    // 8° to 88°: far enough from the normal for any n21 of the range.
    for (int degrees = 8; degrees <= 88; degrees += 10) {
        const double radians = degrees * M_PI / 180;
        const double beta = std::round(std::asin(std::sin(radians) / n21) * 180 / M_PI);
        const QString sinAlpha = longText(std::sin(radians));
        const QString sinBeta = longText(std::sin(beta * M_PI / 180));
        const WorksheetTexts worksheet{longText(degrees), longText(beta), sinAlpha, sinBeta,
                                       longText(valueOf(sinAlpha) / valueOf(sinBeta))};
        const DrawnExperiment drawn{leftForValue(kAngleSlider, degrees), 1.0,
                                    progress.unknownIndex()};
        QCOMPARE(progress.check(drawn, worksheet).kind, JudgementKind::Right);
    }
    QVERIFY(progress.done());
    const qsizetype size = QString::fromUtf8(progress.toJson()).size();
    qInfo("A full table's state: %lld characters", static_cast<long long>(size));
    QVERIFY(size <= 4096);
    QVERIFY(TaskProgress::fromJson(progress.toJson()));
}

QTEST_GUILESS_MAIN(TaskProgressTest)
#include "tst_task_progress.moc"
