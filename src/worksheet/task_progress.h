// SPDX-License-Identifier: GPL-3.0-or-later
// One student's work on a task: the task, the student, the medium drawn for them, the
// measurements accepted so far, whether the task is done and its result; and that state as JSON,
// for a host to keep (a learning platform's cmi.suspend_data) and hand back to a lab it starts
// again.
//
// The JSON is one object:
//     {"version": 1, "task": "Y6Y-6XM-RE4", "student": "иванов иван",
//      "measurements": [{"angle": 302, "n1": 1, "n2": 1.735, "alpha": "30,2", "beta": "17,5",
//                        "sinAlpha": "0,503", "sinBeta": "0,3", "n21": "1,68"}, ...]}
// with "angle" the angle of incidence as set in tenths of a degree, "n1" and "n2" the indices the
// diagram was drawn with (numbers, which JSON carries exactly), and the five worksheet texts with
// the lab's own decimal comma, whatever the window's sign was. A full table of nine measurements
// with every field at its 20 characters and a student of 255 characters needing escapes fits in
// SCORM 1.2's 4096 characters.
//
// Reading it back trusts nothing: the task's code is read again, the identity must be one, each
// measurement's unknown index must be the student's, and each is judged again in order as when it
// was accepted; anything else, malformed JSON included, is no state.
#pragma once

#include "experiment/decimal_text.h"
#include "worksheet/measurement_fit.h"
#include "worksheet/task.h"
#include "worksheet/task_judging.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <optional>

class TaskProgress {
public:
    // The identity as studentIdentity() makes it.
    TaskProgress(const Task& task, const QString& identity);

    const Task& task() const { return m_task; }
    const QString& student() const { return m_student; }

    // The unknown medium: its index thumb's left edge (not to be shown before the task is done)
    // and the index the diagram is drawn with.
    int unknownLeft() const { return m_unknownLeft; }
    double unknownIndex() const;

    // The indices to draw with while the known medium's index is knownIndex.
    MediumIndices indices(double knownIndex) const;

    const QList<Measurement>& measurements() const { return m_measurements; }
    bool done() const { return m_measurements.size() >= m_task.measurements; }
    // The share of the task's measurements accepted, 0 to 1.
    double score() const;

    // The fit of the accepted measurements; nothing before the first.
    std::optional<LineFit> result() const;

    // Judges the worksheet typed with `decimalSign` (judgeMeasurement), and keeps it as a
    // measurement when it is right.
    Judgement check(const DrawnExperiment& experiment, const WorksheetTexts& worksheet,
                    QChar decimalSign = kDecimalComma);

    QByteArray toJson() const;
    static std::optional<TaskProgress> fromJson(const QByteArray& json);

private:
    Task m_task;
    QString m_student;
    int m_unknownLeft;
    QList<Measurement> m_measurements;
};
