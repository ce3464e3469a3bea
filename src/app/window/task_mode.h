// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's task in the window, made only when the lab starts in one: the student's progress,
// the unknown medium's field and slider, which show nothing of it until the task is done, the
// line under the check button that says what a check found, the button in the strip and the
// table page it shows (the accepted measurements, their plot, the fitted n21, the progress), and
// the record of the session that the table page prints.
#pragma once

#include "shell/work_record.h"
#include "ui_task_page.h"
#include "worksheet/task_judging.h"
#include "worksheet/task_progress.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;
class SliderThumb;
class TForm1;

class TaskMode : public QObject {
    Q_OBJECT

public:
    // Builds the task's widgets in the window and hides the unknown medium; the window draws the
    // diagram anew. Where the progress is done already, the unknown is shown at once.
    TaskMode(TForm1& form, TaskProgress progress, bool printsRecords);

    const TaskProgress& progress() const { return m_progress; }

    // The unknown medium's slider and its field.
    SliderThumb* unknownThumb() const;
    QLineEdit* unknownEdit() const;
    // The index the diagram draws the unknown medium with, exactly, as a text of the window's
    // decimal sign.
    QString unknownIndexText() const;
    // What the records give of the unknown index: "?", or the index exactly once the task is done.
    QString shownUnknownText() const;

    // Judges the worksheet against the experiment as drawn, keeps a right measurement, and shows
    // what the check found on the line under the check button and on the table page; once the
    // last measurement is in, shows the unknown medium. Returns the judgement and its words.
    struct Outcome {
        Judgement judgement;
        QString message;
    };
    Outcome check(const DrawnExperiment& experiment, const WorksheetTexts& worksheet);
    // Empties the line under the check button, as a reset of the check empties the verdict.
    void clearMessage();
    // Keeps a check's record for the printed record.
    void keepCheck(const CheckRecord& record) { m_checks.append(record); }

    // The record of the task for printing: the task and the student, the table, the plot and the
    // result, and the work of every check of this session.
    std::unique_ptr<QTextDocument> record() const;

    // The line under the check button, the button in the strip, the table page and its parts.
    QLabel* messageLine() const { return m_messageLine; }
    QPushButton* pageButton() const { return m_pageButton; }
    QFrame* page() const { return m_pageWidget; }
    const Ui::TaskPage& pageParts() const { return m_page; }
    // The cell of the table of measurements at a row (0 is the heads, 1 the first measurement)
    // and a column, made when first asked for.
    QLabel* tableCell(int row, int column) const;

private:
    void hideUnknown();
    void revealUnknown();
    void updatePage();

    TForm1& m_form;
    TaskProgress m_progress;
    QList<CheckRecord> m_checks;
    QLabel* m_messageLine;
    QPushButton* m_pageButton;
    Ui::TaskPage m_page;
    QFrame* m_pageWidget;
};
