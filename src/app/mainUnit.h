// The lab's window: three pages, the button strip and every control of the layout, reachable
// as members by their layout names. All behaviour lies in the event handlers below, each run
// inside the error guard, and in Paint_st, the ray diagram.
#pragma once

#include "error_guard.h"
#include "experiment_state.h"
#include "ui_mainUnit.h"

#include <QWidget>

class QLineEdit;

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    ExperimentState& state() { return m_state; }
    ErrorGuard& errorGuard() { return m_guard; }

    // Redraws the whole ray diagram on Img_osn from the controls and the experiment state.
    void Paint_st();

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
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
    void Edit5KeyPress(char16_t& key);
    void Edit6KeyPress(char16_t& key);
    void Edit7KeyPress(char16_t& key);
    void Edit8KeyPress(char16_t& key);
    void Ed_resKeyPress(char16_t& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Connects a signal of a control to a handler that runs inside the error guard.
    template <typename Sender, typename Signal, typename... Args>
    void bind(Sender* sender, Signal signal, void (TForm1::*handler)(Args...));
    // The same for a radio button, whose click handler runs only when it becomes selected.
    void bindSelected(QAbstractButton* button, void (TForm1::*handler)());

    void showPage(QWidget* page);
    void setVerdict(const QString& text);
    void moveIndexThumb(SliderThumb* thumb, bool dragging, int anchor, QLineEdit* edit, int x);
    void filterWorksheetKey(QLineEdit* edit, char16_t& key);

    ExperimentState m_state;
    ErrorGuard m_guard{this};
};
