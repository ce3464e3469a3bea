// SPDX-License-Identifier: GPL-3.0-or-later
// What the lab tells whatever holds it, such as a web page reporting to a learning platform,
// about the student's work: the experiment's settings and the worksheet as the window shows them,
// and a record of each answer check; and the work such a host hands back to a lab it starts
// again, so that the reopened lab shows it. Both travel as JSON.
#pragma once

#include "worksheet/task_judging.h"
#include "worksheet/task_progress.h"

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

enum class LightSide { Left, Right };

// The settings and the worksheet, each text as the window shows it: the side the light falls
// from, the texts of Ed_ugol, Ed_n1 and Ed_n2, and the five worksheet fields as typed, in the
// worksheet's order.
struct Work {
    LightSide side = LightSide::Left;
    QString angle;
    QString n1;
    QString n2;
    QString alpha;
    QString beta;
    QString sinAlpha;
    QString sinBeta;
    QString n21;

    bool operator==(const Work&) const = default;
};

// What a check in a task found, in the task's terms and in the window's words. Nothing in it
// gives the unknown medium away before the task is done.
struct TaskCheck {
    QString code;
    // "right", "wrong", "no-angle-of-refraction", "repeat", "other-known-index" or "task-done".
    QString outcome;
    // For "wrong": the first field that is off, by its key in the work ("alpha", "beta",
    // "sinAlpha", "sinBeta", "n21"), and what is wrong with it ("unreadable", "off-the-diagram",
    // "not-derived", "beyond-precision").
    QString field;
    QString fault;
    // For "no-angle-of-refraction": "along-the-normal", "near-the-normal", "grazing-incidence",
    // "limiting-angle" or "total-reflection".
    QString situation;
    // What the window says of it.
    QString message;
    // The measurements accepted so far, of how many the task asks.
    int accepted = 0;
    int measurements = 0;
    bool done = false;
    // The fit of the accepted measurements ("1,74 ± 0,03"), once there is one; the unknown
    // medium's index exactly ("1,735"), once the task is done.
    QString result;
    QString unknownIndex;

    bool operator==(const TaskCheck&) const = default;
};

// The check of a judgement in the student's progress after it, with the window's message and
// numbers written with `decimalSign`.
TaskCheck taskCheck(const Judgement& judgement, const TaskProgress& progress,
                    const QString& message, QChar decimalSign);

// One press of "Проверить": the work at that moment, the answer the check accepts, whether the
// typed n21 was it, the verdict as the window shows it, and when. In a task the unknown index
// stands as the window shows it ("?" until the task is done), and so does the answer the check
// accepts, which is empty until then.
struct CheckRecord {
    Work work;
    QString expected;
    bool right = false;
    QString verdict;
    QDateTime time;
    // The window's own names of the record's values, in its language, each by its key in the
    // JSON ("side", "angle", "n1", ..., "n21", "expected", "verdict"), for a page that shows the
    // record.
    QList<std::pair<QString, QString>> labels;
    // The student, where one was named (in a task always), as the unknown medium is drawn from
    // the name; empty otherwise.
    QString student = {};
    // In a task, what the check found there.
    std::optional<TaskCheck> task = std::nullopt;
};

// The work as a JSON object: "side" ("left" or "right"), then "angle", "n1", "n2", "alpha",
// "beta", "sinAlpha", "sinBeta" and "n21", each a string.
QByteArray workJson(const Work& work);

// The record as one JSON object: the work's members, "expected", "right" (a boolean),
// "verdict", "time" (UTC, ISO 8601 with milliseconds) and "labels" (an object); "student" where
// there is one; in a task "task", an object with the members of TaskCheck by their names
// ("code", "outcome", "field", "fault", "situation", "message", "accepted", "measurements",
// "done", "result", "unknownIndex"), those that are empty left out.
QByteArray checkRecordJson(const CheckRecord& record);

// The work in a JSON object as workJson writes it. A member that is missing or not a string
// leaves its text empty (the side: left); anything but an object is no work at all.
std::optional<Work> workFromJson(const QByteArray& json);

// The option by which a host hands a lab the work it kept: "--resume JSON".
inline const QString kResumeOption = QStringLiteral("--resume");

// The work of the last --resume among the arguments (the program's name first), if any.
std::optional<Work> resumedWork(const QStringList& arguments);

// The number a recorded text of a setting stands for: digits with at most one decimal sign,
// a comma or a point, whichever language wrote it; nothing for any other text.
std::optional<double> recordedNumber(const QString& text);
