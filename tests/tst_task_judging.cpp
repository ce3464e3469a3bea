// SPDX-License-Identifier: GPL-3.0-or-later
// The judging of a worksheet in a task: each reading against what it comes from, the first field
// off named with its fault, the diagrams that show no angle of refraction, and the rules that
// refuse a measurement before its readings are looked at.
#include "experiment/slider.h"
#include "worksheet/task_judging.h"

#include <QTest>

Q_DECLARE_METATYPE(DrawnExperiment)
Q_DECLARE_METATYPE(WorksheetTexts)
Q_DECLARE_METATYPE(Judgement)
Q_DECLARE_METATYPE(Measurement)

class TaskJudgingTest : public QObject {
    Q_OBJECT

private slots:
    void judgesTheWorksheet_data();
    void judgesTheWorksheet();
    void refusesBeforeTheReadings_data();
    void refusesBeforeTheReadings();
};

namespace {

int angleLeft(double degrees) { return leftForValue(kAngleSlider, degrees); }

DrawnExperiment experiment(double degrees, double n1, double n2) {
    return {angleLeft(degrees), n1, n2};
}

// The unknown lower medium at 1,735 under air: n21 as drawn is 1,74 (1,735 is a little above the
// tie as a double), and at 40° the diagram's angle of refraction is 21,68°.
const DrawnExperiment kGlass = experiment(40, 1.0, 1.735);
// The same medium above air: n21 is 0,58, the limiting angle 35°; at 20° β is 36,14°.
const DrawnExperiment kGlassAbove = experiment(20, 1.735, 1.0);

Judgement right() { return {}; }

Judgement wrong(WorksheetField field, FieldFault fault) {
    Judgement judgement;
    judgement.kind = JudgementKind::Wrong;
    judgement.field = field;
    judgement.fault = fault;
    return judgement;
}

Judgement none(NoRefraction situation) {
    Judgement judgement;
    judgement.kind = JudgementKind::NoAngleOfRefraction;
    judgement.situation = situation;
    return judgement;
}

Judgement kind(JudgementKind kind, int acceptedAngleLeft = 0) {
    Judgement judgement;
    judgement.kind = kind;
    judgement.acceptedAngleLeft = acceptedAngleLeft;
    return judgement;
}

const WorksheetTexts kRightAt40{"40", "22", "0,643", "0,375", "1,71"};

} // namespace

void TaskJudgingTest::judgesTheWorksheet_data() {
    QTest::addColumn<DrawnExperiment>("drawn");
    QTest::addColumn<WorksheetTexts>("worksheet");
    QTest::addColumn<QChar>("sign");
    QTest::addColumn<Judgement>("judgement");
    using F = WorksheetField;
    using Fault = FieldFault;
    const auto row = [&](const char* name, DrawnExperiment drawn, WorksheetTexts worksheet,
                         Judgement judgement, QChar sign = u',') {
        QTest::newRow(name) << drawn << worksheet << sign << judgement;
    };
    // clang-format off
    row("readings right",               kGlass, kRightAt40, right());
    row("in English",                   kGlass, {"40", "22", "0.643", "0.375", "1.71"}, right(), u'.');
    row("the comma in English",         kGlass, kRightAt40, wrong(F::SinAlpha, Fault::Unreadable), u'.');
    row("α half a degree off",          kGlass, {"39,5", "22", "0,636", "0,375", "1,70"}, right());
    row("α more than that",             kGlass, {"39,4", "22", "0,634", "0,375", "1,69"}, wrong(F::Alpha, Fault::OffTheDiagram));
    row("α empty",                      kGlass, {"", "22", "0,643", "0,375", "1,71"}, wrong(F::Alpha, Fault::Unreadable));
    row("α and β off: α named",         kGlass, {"45", "30", "0,707", "0,5", "1,41"}, wrong(F::Alpha, Fault::OffTheDiagram));
    row("β within half a division",     kGlass, {"40", "19,5", "0,643", "0,334", "1,93"}, right());
    row("β off by one division",        kGlass, {"40", "27", "0,643", "0,454", "1,42"}, wrong(F::Beta, Fault::OffTheDiagram));
    row("β off by more",                kGlass, {"40", "35", "0,643", "0,574", "1,12"}, wrong(F::Beta, Fault::OffTheDiagram));
    row("β with two signs",             kGlass, {"40", "2,,2", "0,643", "0,375", "1,71"}, wrong(F::Beta, Fault::Unreadable));
    row("sines to 2 digits",            kGlass, {"40", "22", "0,64", "0,37", "1,73"}, right());
    row("sines to 3 digits",            kGlass, {"40", "22", "0,643", "0,375", "1,71"}, right());
    row("sines to 4 digits",            kGlass, {"40", "22", "0,6428", "0,3746", "1,716"}, right());
    row("a sine one off in its last",   kGlass, {"40", "22", "0,644", "0,375", "1,72"}, right());
    row("a sine two off",               kGlass, {"40", "22", "0,645", "0,375", "1,72"}, wrong(F::SinAlpha, Fault::NotDerived));
    row("a sine to 1 digit",            kGlass, {"40", "22", "0,6", "0,375", "1,6"}, wrong(F::SinAlpha, Fault::NotDerived));
    row("the sine of the angle as set", kGlass, {"40,4", "22", "0,643", "0,375", "1,71"}, wrong(F::SinAlpha, Fault::NotDerived));
    row("the cosine for the sine",      kGlass, {"40", "22", "0,643", "0,927", "0,69"}, wrong(F::SinBeta, Fault::NotDerived));
    row("n21 from the typed sines",     kGlass, {"40", "22", "0,64", "0,37", "1,73"}, right());
    row("n21 from the true value",      kGlass, {"40", "22", "0,643", "0,375", "1,74"}, wrong(F::N21, Fault::NotDerived));
    row("n21 upside down",              kGlass, {"40", "22", "0,643", "0,375", "0,58"}, wrong(F::N21, Fault::NotDerived));
    row("n21 empty",                    kGlass, {"40", "22", "0,643", "0,375", ""}, wrong(F::N21, Fault::Unreadable));
    row("the sines' slack piled up",    kGlass, {"40", "19,4", "0,65", "0,32", "2,04"}, wrong(F::N21, Fault::BeyondPrecision));
    row("into a less dense medium",     kGlassAbove, {"20", "36", "0,342", "0,588", "0,58"}, right());
    row("n21 = 1",                      experiment(30, 1.5, 1.5), {"30", "30", "0,5", "0,5", "1"}, right());
    row("21 characters",                kGlass, {"40,000000000000000000", "22", "0,643", "0,375", "1,71"}, wrong(F::Alpha, Fault::Unreadable));
    row("along the normal",             experiment(0, 1.0, 1.735), {}, none(NoRefraction::AlongTheNormal));
    row("near the normal",              experiment(4.2, 1.0, 1.735), {}, none(NoRefraction::NearTheNormal));
    row("just far enough from it",      experiment(4.4, 1.0, 1.735), {"4,4", "2,5", "0,077", "0,044", "1,75"}, right());
    row("grazing incidence",            experiment(90, 1.0, 1.735), {}, none(NoRefraction::GrazingIncidence));
    row("the limiting angle",           experiment(35.4, 1.735, 1.0), {}, none(NoRefraction::LimitingAngle));
    row("total internal reflection",    experiment(35.6, 1.735, 1.0), {}, none(NoRefraction::TotalReflection));
    // clang-format on
}

void TaskJudgingTest::judgesTheWorksheet() {
    QFETCH(DrawnExperiment, drawn);
    QFETCH(WorksheetTexts, worksheet);
    QFETCH(QChar, sign);
    QFETCH(Judgement, judgement);
    const Judgement found = judgeWorksheet(drawn, worksheet, sign);
    QCOMPARE(int(found.kind), int(judgement.kind));
    QCOMPARE(int(found.field), int(judgement.field));
    QCOMPARE(int(found.fault), int(judgement.fault));
    QCOMPARE(int(found.situation), int(judgement.situation));
}

// The task of three measurements 10° apart, with one accepted at 40°.
void TaskJudgingTest::refusesBeforeTheReadings_data() {
    QTest::addColumn<QList<Measurement>>("accepted");
    QTest::addColumn<DrawnExperiment>("drawn");
    QTest::addColumn<WorksheetTexts>("worksheet");
    QTest::addColumn<Judgement>("judgement");
    const QList<Measurement> one{{kGlass, kRightAt40}};
    const WorksheetTexts at50{"50", "26", "0,766", "0,438", "1,75"};
    const WorksheetTexts at30{"30", "17", "0,5", "0,292", "1,71"};
    const QList<Measurement> three{{kGlass, kRightAt40},
                                   {experiment(50, 1.0, 1.735), at50},
                                   {experiment(30, 1.0, 1.735), at30}};
    QTest::newRow("the first") << QList<Measurement>{} << kGlass << kRightAt40 << right();
    QTest::newRow("10 degrees on") << one << experiment(50, 1.0, 1.735) << at50 << right();
    QTest::newRow("the same angle")
        << one << kGlass << kRightAt40 << kind(JudgementKind::Repeat, kGlass.angleLeft);
    QTest::newRow("9,8 degrees on") << one << experiment(49.8, 1.0, 1.735) << at50
                                    << kind(JudgementKind::Repeat, kGlass.angleLeft);
    QTest::newRow("the known medium moved")
        << one << experiment(50, 1.2, 1.735) << at50 << kind(JudgementKind::OtherKnownIndex);
    QTest::newRow("no angle of refraction before a repeat")
        << one << experiment(0, 1.0, 1.735) << WorksheetTexts{}
        << none(NoRefraction::AlongTheNormal);
    QTest::newRow("wrong readings after the rules")
        << one << experiment(50, 1.0, 1.735) << kRightAt40
        << wrong(WorksheetField::Alpha, FieldFault::OffTheDiagram);
    QTest::newRow("done") << three << experiment(70, 1.0, 1.735) << WorksheetTexts{}
                          << kind(JudgementKind::TaskDone);
}

void TaskJudgingTest::refusesBeforeTheReadings() {
    QFETCH(QList<Measurement>, accepted);
    QFETCH(DrawnExperiment, drawn);
    QFETCH(WorksheetTexts, worksheet);
    QFETCH(Judgement, judgement);
    QVERIFY(judgeMeasurement(Task{}, accepted, drawn, worksheet) == judgement);
}

QTEST_GUILESS_MAIN(TaskJudgingTest)
#include "tst_task_judging.moc"
