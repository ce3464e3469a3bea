// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a task, in the window's language: what a check found, the progress, the result,
// and the names on the table page and in the printed record. Numbers are written with the decimal
// sign given.
#pragma once

#include "worksheet/task_judging.h"
#include "worksheet/task_progress.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The name of a worksheet field in a message: the field's symbol, with a word where the symbol is
// an angle's ("Угол преломления β", "sin β").
QString fieldName(WorksheetField field);

// What a check in the progress found, in one or two sentences; the progress is the one after the
// check. A judgement of a field names that field and says what to do again.
QString judgementText(const Judgement& judgement, const TaskProgress& progress, QChar decimalSign);

// The symbol of the unknown medium's index, "n1" or "n2".
QString unknownSymbol(UnknownMedium unknown);

// "Принято измерений: 2 из 3".
QString progressText(const TaskProgress& progress);

// The line of the fitted slope, "Наклон прямой: n21 = 1,74 ± 0,03"; empty before the first
// measurement.
QString slopeText(const TaskProgress& progress, QChar decimalSign);

// Once the task is done: that it is, the student's result and the unknown medium's index, one
// line each; empty before.
QString doneText(const TaskProgress& progress, QChar decimalSign);

// The task's code and the student, as the table page's heading and the record give them.
QString taskHeading(const TaskProgress& progress);
QString studentLine(const QString& student);

// The heads of the table of measurements: number, α, β, sin α, sin β, n21 and the verdict.
QStringList tableHeads();

// The table page's button in the strip, and the button that prints the record.
QString tablePageCaption();
QString printCaption();

// The accessible description of the unknown medium's field and slider.
QString unknownDescription();
