// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's window: three pages, the button strip and every control of the layout, reachable
// as members by their layout names. All behaviour lies in the event handlers below, each run
// inside the error guard, and in Paint_st, the ray diagram.
#pragma once

#include "app/platform/page_host.h"
#include "app/window/error_guard.h"
#include "experiment/experiment_state.h"
#include "experiment/slider.h"
#include "shell/work_record.h"
#include "ui_mainUnit.h"
#include "worksheet/task.h"
#include "worksheet/task_progress.h"

#include <QWidget>
#include <array>
#include <optional>

class Announcer;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QTextDocument;
class StudentNameDialog;
class TaskMode;

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The two captions of Button6, which is the state of the answer check, in the window's
    // language.
    static QString checkCaption();
    static QString resetCaption();

    ExperimentState& state() { return m_state; }
    // The sign of the decimals in every number the window writes or reads.
    QChar decimalSign() const { return m_decimalSign; }
    ErrorGuard& errorGuard() { return m_guard; }

    // Redraws the whole ray diagram on Img_osn from the controls and the experiment state.
    void Paint_st();

    // The settings and the worksheet as the window shows them.
    Work shownWork() const;
    // The same with the settings of the experiment as last drawn, which a check's answer comes
    // from, in place of the slider edits' texts.
    Work checkedWork() const;
    // Shows work recorded earlier: selects its side, moves each thumb to its setting (a setting
    // that is no number leaves its thumb where it is) and types its worksheet texts anew, through
    // the worksheet's entry rules, into the emptied fields.
    void showWork(const Work& work);

    // Starts the lab in the launch's task: at once where the launch names the student, else once
    // the student has typed a name, which a dialog over the window asks as soon as it is shown
    // (quitting it closes the window). Outside a task the student named, if any, is kept for the
    // records. The table page offers the record for printing where `printsRecords`.
    void startTask(const TaskLaunch& launch, bool printsRecords);
    // The task the lab is in, once it has started; nothing outside a task.
    TaskMode* taskMode() const { return m_task; }
    // The dialog that asks the student's name while it is open.
    StudentNameDialog* nameDialog() const { return m_nameDialog; }

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void RB1Click();
    void RB2Click();
    void Img_polzMouseDown(QMouseEvent* event);
    void Img_polzMouseMove(QMouseEvent* event);
    void Img_polzMouseUp(QMouseEvent* event);
    void Img_n1MouseDown(QMouseEvent* event);
    void Img_n1MouseMove(QMouseEvent* event);
    void Img_n1MouseUp(QMouseEvent* event);
    void Img_n2MouseDown(QMouseEvent* event);
    void Img_n2MouseMove(QMouseEvent* event);
    void Img_n2MouseUp(QMouseEvent* event);
    void Edit5KeyPress(char32_t& key);
    void Edit6KeyPress(char32_t& key);
    void Edit7KeyPress(char32_t& key);
    void Edit8KeyPress(char32_t& key);
    void Ed_resKeyPress(char32_t& key);

signals:
    // After each press of Button6 that checked an answer, with what the check found.
    void answerChecked(const CheckRecord& record);
    // In a task, after each check, with the student's progress.
    void taskProgressed(const TaskProgress& progress);
    // The table page's "Печать": the task's record to print.
    void recordToPrint(const QTextDocument& record);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Connects a signal of a control to a handler that runs inside the error guard.
    template <typename Sender, typename Signal, typename... Args>
    void bind(Sender* sender, Signal signal, void (TForm1::*handler)(Args...));
    // The same for a radio button, whose click handler runs only when it becomes selected.
    void bindSelected(QAbstractButton* button, void (TForm1::*handler)());

    // In a language other than Russian: the pictures with words in that language, and each label
    // sized to its translated text.
    void speakWindowLanguage();
    void showPage(QWidget* page);
    void setVerdict(const QString& text, bool announced = true);
    static QString verdictName();
    CheckRecord checkRecord(bool right) const;
    void beginTask(TaskProgress progress);
    void askStudentName();
    // The check of Button6 in a task: the whole worksheet judged against the diagram.
    void checkTask();
    // Whether the thumb is the one of a task's unknown medium, which nothing moves.
    bool isFixed(const SliderThumb* thumb) const;
    void centreOnScreen();
    // Puts a thumb at a left edge, writes its value into its edit (and alfa, for the angle) and
    // redraws: the one road of every move, by mouse, keyboard or assistive technology.
    void placeThumb(SliderThumb* thumb, int left);
    // The text of a thumb's edit for a left edge of the thumb.
    QString valueText(const SliderThumb* thumb, int left) const;
    void pressThumb(SliderThumb* thumb, const QMouseEvent& event);
    void moveThumb(SliderThumb* thumb, const QMouseEvent& event);
    void releaseThumb(SliderThumb* thumb);
    SliderThumb* thumbShownIn(const QObject* edit) const;
    bool stepThumbByKey(SliderThumb* thumb, const QKeyEvent& key);
    bool typePlainIntoSliderEdit(QLineEdit& edit, QEvent& event);

    // A slider: its thumb and the thumb's mouse handlers, the edit that shows its value, the
    // range of the thumb's left edge, and the thumb's drag flag and anchor in the experiment
    // state.
    struct ThumbSlider {
        using MouseHandler = void (TForm1::*)(QMouseEvent*);
        SliderThumb* thumb;
        MouseHandler mouseDown;
        MouseHandler mouseMove;
        MouseHandler mouseUp;
        QLineEdit* edit;
        SliderRange range;
        bool ExperimentState::*dragging;
        std::int32_t ExperimentState::*anchor;
    };
    const ThumbSlider& sliderOf(const SliderThumb* thumb) const;

    // A worksheet field and the key handler that filters what is typed into it.
    struct WorksheetField {
        QLineEdit* edit;
        void (TForm1::*keyPress)(char32_t&);
    };
    const WorksheetField* worksheetField(const QObject* edit) const;
    // Types characters into a worksheet field one by one, each through the field's key handler.
    void typeIntoWorksheet(const WorksheetField& field, const QString& characters);
    bool filterWorksheetKeyPress(const WorksheetField& field, const QKeyEvent& key);
    bool filterWorksheetCommit(const WorksheetField& field, QInputMethodEvent& commit);

    const QChar m_decimalSign;
    Announcer* m_announcer = nullptr;
    ExperimentState m_state;
    ErrorGuard m_guard{this};
    std::array<ThumbSlider, 3> m_sliders;
    std::array<WorksheetField, 5> m_worksheet;
    // Centred once more when the desktop has put its frame around the window.
    bool m_centredWithFrame = false;
    // The task waiting for the student's name, and the record's student outside a task.
    std::optional<Task> m_taskToStart;
    bool m_printsRecords = false;
    QString m_student;
    StudentNameDialog* m_nameDialog = nullptr;
    TaskMode* m_task = nullptr;
};
