// SPDX-License-Identifier: GPL-3.0-or-later
// The judging of the worksheet in a task: each of its five readings against what it comes from,
// the angles against the experiment as the diagram draws it, the sines against the typed angles,
// n21 against the typed sines and against the experiment's own; and the rules that refuse a
// measurement before its readings are looked at.
//
// The rules, in the worksheet's order; the first field that breaks one is named:
// - α, in degrees, within half a degree of the angle as set (the thumb's steps are 0,2°);
// - β within 2,5° of the angle of refraction the diagram draws, half of the disk's smallest
//   division (its marks stand 5° apart);
// - sin α and sin β: the sine of the angle typed above them, rounded to as many decimals as were
//   typed but at least two, give or take one in the last of them ("0,5" for sin 30° is right,
//   "0,7" for sin 45° is, "1" is not);
// - n21: the quotient of the two typed sines by the same rule; and within what the readings'
//   precision lets it be of the experiment's n21: between sin(α − 0,5°) / sin(β + 2,5°) and
//   sin(α + 0,5°) / sin(β − 2,5°), the quotients of readings at the edges of what the angles'
//   rules accept (exactly, not to first order: β read 2,5° low at 30° carries +8,3% into n21,
//   where n21 · cot β · Δβ says 7,6%), and one and a half in n21's own last decimal beyond them,
//   for its rounding. A worksheet each of whose readings passes its own rule can fail only this
//   last one through the slack of the sines' rounding piled up, which a student mends by working
//   them out more precisely.
// The diagram must show an angle of refraction to read: not along the normal, not at grazing
// incidence, not at the limiting angle (the refracted ray drawn along the boundary for a whole
// degree of α, which the law does not give), not in total internal reflection, and not where β
// is no larger than its own tolerance, where a reading of 0 would be within it and n21 unbounded.
// A text is read when it is digits with at most one decimal sign (the window's), 20 characters at
// most; anything else, an empty field included, is unreadable, which is a fault of that field and
// never an error of the program.
#pragma once

#include "experiment/decimal_text.h"
#include "experiment/slider.h"
#include "worksheet/task.h"

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

// What the diagram was drawn with when the student asked for the check.
struct DrawnExperiment {
    // The angle thumb's left edge: the angle of incidence as set.
    int angleLeft = kAngleSlider.minLeft;
    // The indices the diagram was drawn with (ExperimentState's n1 and n2 after the redraw).
    double n1 = 1.0;
    double n2 = 1.0;

    bool operator==(const DrawnExperiment&) const = default;
};

// The worksheet's five fields as typed.
struct WorksheetTexts {
    QString alpha;    // Edit5
    QString beta;     // Edit7
    QString sinAlpha; // Edit6
    QString sinBeta;  // Edit8
    QString n21;      // Ed_res

    bool operator==(const WorksheetTexts&) const = default;
};

enum class WorksheetField { Alpha, Beta, SinAlpha, SinBeta, N21 };

enum class FieldFault {
    Unreadable,      // empty, or not digits with at most one decimal sign
    OffTheDiagram,   // an angle further from the diagram's than its reading allows
    NotDerived,      // a sine not that of the typed angle; n21 not the quotient of the sines
    BeyondPrecision, // n21 further from the experiment's than the readings' precision allows
};

// Where the diagram shows no angle of refraction to measure.
enum class NoRefraction {
    AlongTheNormal,   // α = 0: β is 0 too, and sin α / sin β is 0 / 0
    NearTheNormal,    // β no larger than its reading's precision: n21 could be anything above
    GrazingIncidence, // α = 90°: the light runs along the boundary
    LimitingAngle,    // the refracted ray drawn along the boundary, for a whole degree of α
    TotalReflection,  // no refracted ray
};

enum class JudgementKind {
    Right,
    Wrong,               // field and fault say what
    NoAngleOfRefraction, // situation says why
    Repeat,              // nearer than the task's separation to an accepted measurement's angle
    OtherKnownIndex,     // the known medium's index is not that of the accepted measurements
    TaskDone,            // the task has all its measurements: nothing more is judged
};

struct Judgement {
    JudgementKind kind = JudgementKind::Right;
    WorksheetField field = WorksheetField::Alpha;
    FieldFault fault = FieldFault::Unreadable;
    NoRefraction situation = NoRefraction::AlongTheNormal;
    // For Repeat: the angle thumb's left edge of the accepted measurement it is too near.
    int acceptedAngleLeft = 0;

    bool operator==(const Judgement&) const = default;
};

inline constexpr double kAlphaTolerance = 0.5;
inline constexpr double kBetaTolerance = 2.5;
inline constexpr int kLeastDecimals = 2;
inline constexpr int kMaxFieldLength = 20;

// The angle of incidence as set and the angle of refraction as drawn, in degrees; where the
// diagram draws a refracted ray at an angle of its own (noRefraction() is nothing).
struct DrawnAngles {
    Extended alpha;
    Extended beta;
};
DrawnAngles drawnAngles(const DrawnExperiment& experiment);

// Where the experiment as drawn has no angle of refraction to read, why; nothing where it has.
std::optional<NoRefraction> noRefraction(const DrawnExperiment& experiment);

// The number a worksheet text stands for, when it is read (see above).
std::optional<Extended> worksheetNumber(const QString& text, QChar decimalSign = kDecimalComma);

// The worksheet typed with `decimalSign` against the experiment: NoAngleOfRefraction, Wrong with
// the first field that is off, or Right.
Judgement judgeWorksheet(const DrawnExperiment& experiment, const WorksheetTexts& worksheet,
                         QChar decimalSign = kDecimalComma);

// An accepted measurement: the experiment it was made on and the worksheet, its texts with the
// lab's own decimal comma.
struct Measurement {
    DrawnExperiment experiment;
    WorksheetTexts worksheet;

    bool operator==(const Measurement&) const = default;
};

// The texts with every `from` written as `to`.
WorksheetTexts withDecimalSign(const WorksheetTexts& worksheet, QChar from, QChar to);

// A measurement in a task with `accepted` measurements so far, in this order: TaskDone once the
// task has them all; NoAngleOfRefraction; Repeat where the angle of incidence lies less than the
// task's separation from an accepted one's; OtherKnownIndex where the known medium's index is not
// theirs (the fit needs one n21 for all of them); then the worksheet as judgeWorksheet judges it.
Judgement judgeMeasurement(const Task& task, const QList<Measurement>& accepted,
                           const DrawnExperiment& experiment, const WorksheetTexts& worksheet,
                           QChar decimalSign = kDecimalComma);
