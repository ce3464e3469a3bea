// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random events through the real widgets of the window: clicks on every button,
// drags of the thumbs with any mouse button and any pointer position, keys and garbage typed
// into every edit, page switches, and now and then the real error box. After every event the
// window must still hold together. LAB_RANDOM_SEED and LAB_RANDOM_EVENTS override the seed and
// the number of events; a failure names the seed, the event and what the event did.
#include "lab_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr quint32 kDefaultSeed = 1905;
constexpr int kDefaultEvents = 20000;
// The window paints once in so many events; once in so many the real error box comes up.
constexpr int kPaintEvery = 25;
constexpr int kRealBoxEvery = 2000;

constexpr std::array kSliders{Slider::Angle, Slider::N1, Slider::N2};

std::size_t indexOf(Slider slider) { return static_cast<std::size_t>(slider); }

enum class Action {
    Drag,
    PressOnly,
    MoveHeld,
    ReleaseHeld,
    MoveWithoutPress,
    Side,
    Check,
    DisplayText,
    DisplayKeys,
    StepKeys,
    WorksheetKeys,
    WorksheetCommit,
    AnswerKeys,
    Page,
    Calculator,
    Close,
};

struct WeightedAction {
    Action action;
    int weight;
};

constexpr WeightedAction kActions[] = {
    {Action::Drag, 22},
    {Action::PressOnly, 4},
    {Action::MoveHeld, 5},
    {Action::ReleaseHeld, 3},
    {Action::MoveWithoutPress, 4},
    {Action::Side, 8},
    {Action::Check, 4},
    {Action::DisplayText, 14},
    {Action::DisplayKeys, 4},
    {Action::StepKeys, 5},
    {Action::WorksheetKeys, 16},
    {Action::WorksheetCommit, 4},
    {Action::AnswerKeys, 2},
    {Action::Page, 3},
    {Action::Calculator, 1},
    {Action::Close, 1},
};

bool needsExperimentPage(Action action) {
    return action != Action::Page && action != Action::Calculator && action != Action::Close;
}

// Keys a student may press in an edit besides digits: separators (the keypad's too), characters
// the worksheet drops, editing keys and the clipboard and undo shortcuts. Shift+Insert is left
// out: it pastes past the key filter, as the context menu does.
const std::vector<KeyStroke>& editingKeys() {
    static const std::vector<KeyStroke> keys = {
        {Qt::Key_Comma, QStringLiteral(",")},
        {Qt::Key_Period, QStringLiteral(".")},
        {Qt::KeypadModifier | Qt::Key_Period, QStringLiteral(".")},
        {Qt::KeypadModifier | Qt::Key_Comma, QStringLiteral(",")},
        {Qt::Key_Minus, QStringLiteral("-")},
        {Qt::ShiftModifier | Qt::Key_Plus, QStringLiteral("+")},
        {Qt::Key_Space, QStringLiteral(" ")},
        {Qt::Key_E, QStringLiteral("e")},
        {Qt::ShiftModifier | Qt::Key_E, QStringLiteral("E")},
        {Qt::Key(0x0411), QStringLiteral("б")},
        {Qt::ShiftModifier | Qt::Key(0x042E), QStringLiteral("Ю")},
        {Qt::Key_Backspace, QStringLiteral("\b")},
        {Qt::ControlModifier | Qt::Key_Backspace},
        {Qt::Key_Delete},
        {Qt::ShiftModifier | Qt::Key_Delete},
        {Qt::ControlModifier | Qt::Key_Insert},
        {Qt::Key_Return, QStringLiteral("\r")},
        {Qt::KeypadModifier | Qt::Key_Enter, QStringLiteral("\r")},
        {Qt::Key_Escape, QStringLiteral("\x1b")},
        {Qt::Key_Tab, QStringLiteral("\t")},
        {Qt::Key_Left},
        {Qt::Key_Right},
        {Qt::Key_Home},
        {Qt::Key_End},
        {Qt::ShiftModifier | Qt::Key_Left},
        {Qt::ShiftModifier | Qt::Key_Home},
        {Qt::ShiftModifier | Qt::Key_End},
        {Qt::ControlModifier | Qt::Key_A, QStringLiteral("\x01")},
        {Qt::ControlModifier | Qt::Key_C, QStringLiteral("\x03")},
        {Qt::ControlModifier | Qt::Key_X, QStringLiteral("\x18")},
        {Qt::ControlModifier | Qt::Key_V, QStringLiteral("\x16")},
        {Qt::ControlModifier | Qt::Key_Z, QStringLiteral("\x1a")},
        {Qt::ControlModifier | Qt::Key_Y, QStringLiteral("\x19")},
    };
    return keys;
}

// Numbers at the edges of what the redraw can take: zero indices, huge, tiny and negative
// values, exponents, surrounding spaces, a full stop for the comma.
const QStringList kEdgeNumbers = {
    "0",     "0,0",          "-0",         "1",       "1,5",   "2,50", "-1,5",     "90,0",
    "45",    "1E5000",       "-1E5000",    "1E-5000", "1E308", "1E20", "9,99E999", " 1,5",
    "1,5 ",  "+2",           "1.5",        ",5",      "5,",    "1E",   "E1",       "--1",
    "0,001", "100000000000", "4294967296", "1,00E00", "-90",   "180",  "3,4E38",   "1E-20",
};

// Text an input method, dead keys or Compose may commit at once.
const QStringList kCommits = {
    "7",
    "42",
    ",",
    ".",
    ",5,",
    "..",
    "é",
    "â",
    "ё",
    "´",
    "５",
    "1e",
    " 3",
    "\t",
    "\b",
    "\U0001F600",
    "1😀",
    "𝟙2",
    "<b>1</b>,&amp;",
    "3.14.15",
};

const QString kCyrillic =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

// The texts of the program's four errors as the box shows them; the conversion error quotes
// any text.
std::optional<QString> programErrorKind(const QString& text) {
    static const QRegularExpression conversion(
        QStringLiteral("^'.*' is not a valid floating point value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QStringList others = {
        QStringLiteral("Floating point division by zero."),
        QStringLiteral("Invalid floating point operation."),
        QStringLiteral("Floating point overflow."),
    };
    if (conversion.match(text).hasMatch())
        return QStringLiteral("not a valid floating point value");
    if (others.contains(text))
        return text;
    return std::nullopt;
}

// The value a thumb's left edge stands for, worked out in doubles, apart from the program's
// extended arithmetic.
double valueAt(Slider slider, int left) {
    const SliderRange range = rangeOf(slider);
    return double(left - range.minLeft) / range.pixelsPerUnit + range.minValue;
}

QString describe(QPoint point) { return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y()); }

// Drives the window with random events and keeps a model of what it must show afterwards.
class RandomRun {
public:
    RandomRun(TForm1& form, quint32 seed);

    // One random event.
    void event();
    // An event that fails with the window's own error box, closed as soon as it is up.
    void realErrorBox();
    // What is wrong with the window after the last event; empty when nothing is.
    QString fault();
    const QString& lastAction() const { return m_action; }
    QString errorSummary() const;

private:
    struct Held {
        Slider slider;
        Qt::MouseButton button;
    };

    int bounded(int lowest, int highest) { return m_random.bounded(lowest, highest + 1); }
    bool chance(int percent) { return m_random.bounded(100) < percent; }

    bool& dragFlagOf(Slider slider) const;
    Slider randomSlider() { return kSliders[m_random.bounded(int(kSliders.size()))]; }
    QLineEdit* randomWorksheetField();
    Action randomAction();
    QPoint randomPointer();
    QString randomText();

    void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                   Qt::MouseButtons buttons);
    void press(Slider slider, Qt::MouseButton button);
    void moveHeld(QPoint pos);
    void expectMoved(Slider slider, int dx, qsizetype errorsBefore);
    void releaseHeld();
    void click(QAbstractButton* button);
    void pressKeys(QLineEdit* edit, int count);
    void stepWithKeys();
    void commitIntoWorksheet();

    void drag();
    void pressOnly();
    void moveWithoutPress();
    void chooseSide();
    void check();
    void typeIntoDisplay();
    void switchPage();
    void closeAndShowAgain();

    TForm1& m_form;
    QRandomGenerator m_random;
    // A copy of the guard as the window set it up, the real error box included, put back for
    // the few events that show the box. Taken before the tests' reporter replaces the box.
    ErrorGuard m_realGuard;
    QString m_title;

    // The model: what the window must show.
    QWidget* m_page;
    bool m_answerShown = false;
    std::array<int, 3> m_left{};
    std::array<int, 3> m_top{};
    std::optional<Slider> m_dragging;
    int m_anchor = 0;
    std::optional<Held> m_held;

    // What the current event did.
    QString m_action;
    QString m_fault;
    QStringList m_errors;
    bool m_mayFail = false;
    std::array<bool, 3> m_moved{};

    std::map<QString, int> m_errorCounts;
};

RandomRun::RandomRun(TForm1& form, quint32 seed)
    : m_form(form), m_random(seed), m_realGuard(form.errorGuard()),
      m_title(applicationTitle(QCoreApplication::applicationFilePath())), m_page(form.P1) {
    for (Slider slider : kSliders) {
        m_left[indexOf(slider)] = thumbOf(m_form, slider)->x();
        m_top[indexOf(slider)] = thumbOf(m_form, slider)->y();
    }
    m_form.errorGuard().setReporter([this](const QString& caption, const QString& text) {
        if (caption != m_title)
            m_fault = QStringLiteral("error box caption '%1'").arg(caption);
        m_errors.append(text);
    });
}

bool& RandomRun::dragFlagOf(Slider slider) const {
    switch (slider) {
    case Slider::N1:
        return m_form.state().drag_n1;
    case Slider::N2:
        return m_form.state().drag_n2;
    case Slider::Angle:
        break;
    }
    return m_form.state().drag_polz;
}

QLineEdit* RandomRun::randomWorksheetField() {
    const std::array fields{m_form.Edit5, m_form.Edit6, m_form.Edit7, m_form.Edit8, m_form.Ed_res};
    return fields[m_random.bounded(int(fields.size()))];
}

Action RandomRun::randomAction() {
    int total = 0;
    for (const WeightedAction& entry : kActions)
        total += entry.weight;
    int pick = m_random.bounded(total);
    for (const WeightedAction& entry : kActions) {
        if (pick < entry.weight)
            return entry.action;
        pick -= entry.weight;
    }
    return Action::Drag;
}

// A pointer position in a thumb's own coordinates: mostly around the slider, sometimes far off
// the window on either side.
QPoint RandomRun::randomPointer() {
    switch (m_random.bounded(10)) {
    case 0:
        return {(chance(50) ? -1 : 1) * bounded(1000, 100000), bounded(-100000, 100000)};
    case 1:
        return {bounded(-50, 60), (chance(50) ? -1 : 1) * bounded(100, 100000)};
    default:
        return {bounded(-500, 500), bounded(-40, 60)};
    }
}

QString RandomRun::randomText() {
    QString text;
    switch (m_random.bounded(8)) {
    case 0:
        break;
    case 1:
        for (int i = bounded(1, 12); i > 0; --i)
            text += QChar(bounded(0x20, 0x7e));
        break;
    case 2: {
        static const QString numberish = QStringLiteral("0123456789,E-+ ");
        for (int i = bounded(1, 10); i > 0; --i)
            text += numberish[m_random.bounded(int(numberish.size()))];
        break;
    }
    case 3:
        for (int i = bounded(1, 8); i > 0; --i)
            text += kCyrillic[m_random.bounded(int(kCyrillic.size()))];
        break;
    case 4:
        if (chance(25)) {
            static const QString digitsAndComma = QStringLiteral("0123456789,");
            for (int i = bounded(100, 300); i > 0; --i)
                text += digitsAndComma[m_random.bounded(int(digitsAndComma.size()))];
            break;
        }
        [[fallthrough]];
    case 5:
        text = kEdgeNumbers[m_random.bounded(int(kEdgeNumbers.size()))];
        break;
    default:
        // Mostly a sound value, so that the rest of the run also draws whole diagrams.
        text = QString::number(bounded(100, 250) / 100.0, 'f', 2).replace(u'.', u',');
        break;
    }
    return text;
}

void RandomRun::sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
    QMouseEvent mouseEvent(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &mouseEvent);
}

// A press on the thumb with any button, sometimes as the second click of a double click.
void RandomRun::press(Slider slider, Qt::MouseButton button) {
    SliderThumb* thumb = thumbOf(m_form, slider);
    const QPoint at(bounded(0, thumb->width() - 1), bounded(0, thumb->height() - 1));
    if (chance(10)) {
        sendMouse(thumb, QEvent::MouseButtonPress, at, button, button);
        sendMouse(thumb, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
        sendMouse(thumb, QEvent::MouseButtonDblClick, at, button, button);
        m_action += QStringLiteral("double-click ");
    } else {
        sendMouse(thumb, QEvent::MouseButtonPress, at, button, button);
        m_action += QStringLiteral("press ");
    }
    m_action += QStringLiteral("%1 button %2 at %3; ")
                    .arg(thumb->objectName())
                    .arg(int(button))
                    .arg(describe(at));
    m_held = Held{slider, button};
    m_dragging = slider;
    m_anchor = at.x();
}

// A move with the held button down. The thumb gets it wherever the pointer is, as the mouse
// grab that began with the press delivers it.
void RandomRun::moveHeld(QPoint pos) {
    const Slider slider = m_held->slider;
    const qsizetype errorsBefore = m_errors.size();
    sendMouse(thumbOf(m_form, slider), QEvent::MouseMove, pos, Qt::NoButton, m_held->button);
    m_action += QStringLiteral("move %1; ").arg(describe(pos));
    if (m_dragging == slider)
        expectMoved(slider, pos.x() - m_anchor, errorsBefore);
}

// The model's side of a thumb moved dx pixels by the mouse or a key: the thumb stays on its
// slider, its edit and alfa change, and the redraw may fail. The error box ends every drag.
void RandomRun::expectMoved(Slider slider, int dx, qsizetype errorsBefore) {
    const SliderRange bounds = rangeOf(slider);
    int& left = m_left[indexOf(slider)];
    left = std::clamp(left + dx, bounds.minLeft, bounds.maxLeft);
    m_moved[indexOf(slider)] = true;
    m_mayFail = true;
    if (m_errors.size() > errorsBefore)
        m_dragging.reset();
}

// Before any other mouse event the held button comes up; the grab delivers the release to the
// thumb, wherever the pointer is.
void RandomRun::releaseHeld() {
    if (!m_held)
        return;
    const QPoint at = randomPointer();
    sendMouse(thumbOf(m_form, m_held->slider), QEvent::MouseButtonRelease, at, m_held->button,
              Qt::NoButton);
    m_action += QStringLiteral("release at %1; ").arg(describe(at));
    if (m_dragging == m_held->slider)
        m_dragging.reset();
    m_held.reset();
}

void RandomRun::click(QAbstractButton* button) {
    releaseHeld();
    m_action += QStringLiteral("click %1; ").arg(button->objectName());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Digits, which every edit takes, half the time; any other key otherwise.
void RandomRun::pressKeys(QLineEdit* edit, int count) {
    m_action += QStringLiteral("keys into %1:").arg(edit->objectName());
    const std::vector<KeyStroke>& keys = editingKeys();
    for (int i = 0; i < count; ++i) {
        if (chance(50)) {
            const QChar digit(u'0' + m_random.bounded(10));
            m_action += u' ' + QString(digit);
            send(edit, typed(digit));
        } else {
            const KeyStroke& key = keys[m_random.bounded(int(keys.size()))];
            m_action += QStringLiteral(" %1").arg(QKeySequence(key.combination).toString());
            send(edit, key);
        }
    }
    m_action += QStringLiteral("; ");
}

// Up, Down, Page Up and Page Down in a slider's edit move its thumb as a drag would.
void RandomRun::stepWithKeys() {
    releaseHeld();
    const Slider slider = randomSlider();
    QLineEdit* edit = editOf(m_form, slider);
    const int mark = rangeOf(slider).markPixels;
    const struct {
        Qt::Key key;
        int pixels;
    } steps[] = {
        {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, mark}, {Qt::Key_PageDown, -mark}};
    m_action += QStringLiteral("steps in %1:").arg(edit->objectName());
    for (int presses = bounded(1, 6); presses > 0; --presses) {
        const auto& step = steps[m_random.bounded(int(std::size(steps)))];
        const auto modifiers = chance(20) ? Qt::KeypadModifier : Qt::NoModifier;
        m_action += QStringLiteral(" %1").arg(QKeySequence(step.key).toString());
        const qsizetype errorsBefore = m_errors.size();
        QTest::keyClick(edit, step.key, modifiers);
        expectMoved(slider, step.pixels, errorsBefore);
    }
    m_action += QStringLiteral("; ");
}

void RandomRun::commitIntoWorksheet() {
    QLineEdit* field = randomWorksheetField();
    const QString commit = kCommits[m_random.bounded(int(kCommits.size()))];
    m_action += QStringLiteral("commit '%1' into %2; ").arg(commit, field->objectName());
    if (chance(50)) {
        QInputMethodEvent composing(QStringLiteral("´"), {});
        QApplication::sendEvent(field, &composing);
    }
    QInputMethodEvent committing;
    committing.setCommitString(commit);
    QApplication::sendEvent(field, &committing);
}

void RandomRun::drag() {
    releaseHeld();
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                       Qt::RightButton, Qt::MiddleButton};
    press(randomSlider(), buttons[m_random.bounded(int(std::size(buttons)))]);
    for (int moves = bounded(1, 4); moves > 0; --moves)
        moveHeld(randomPointer());
    releaseHeld();
}

// The press is not followed by a release: keys and moves may come before it.
void RandomRun::pressOnly() {
    releaseHeld();
    press(randomSlider(), chance(75) ? Qt::LeftButton : Qt::RightButton);
    for (int moves = bounded(0, 2); moves > 0; --moves)
        moveHeld(randomPointer());
}

// The pointer passes over a thumb with no press on it, now and then with a button held down
// that was pressed elsewhere.
void RandomRun::moveWithoutPress() {
    releaseHeld();
    SliderThumb* thumb = thumbOf(m_form, randomSlider());
    const QPoint at(bounded(-5, 15), bounded(-5, 20));
    const Qt::MouseButtons buttons = chance(80) ? Qt::NoButton : Qt::LeftButton;
    sendMouse(thumb, QEvent::MouseMove, at, Qt::NoButton, buttons);
    m_action += QStringLiteral("move over %1 at %2 with buttons %3; ")
                    .arg(thumb->objectName(), describe(at))
                    .arg(int(buttons));
}

void RandomRun::chooseSide() {
    QRadioButton* side = chance(50) ? m_form.RB1 : m_form.RB2;
    m_mayFail = !side->isChecked();
    click(side);
    if (!side->isChecked())
        m_fault = QStringLiteral("%1 not selected after its click").arg(side->objectName());
}

void RandomRun::check() {
    m_mayFail = !m_answerShown;
    click(m_form.Button6);
    m_answerShown = !m_answerShown;
}

// A text typed over the whole edit, at its end or at its start.
void RandomRun::typeIntoDisplay() {
    QLineEdit* edit = editOf(m_form, randomSlider());
    const QString text = randomText();
    const KeyStroke selectAll{Qt::ControlModifier | Qt::Key_A, QStringLiteral("\x01")};
    const KeyStroke home{Qt::Key_Home};
    const KeyStroke end{Qt::Key_End};
    const KeyStroke backspace{Qt::Key_Backspace, QStringLiteral("\b")};
    switch (m_random.bounded(4)) {
    case 0:
        send(edit, end);
        m_action += QStringLiteral("append to");
        break;
    case 1:
        send(edit, home);
        m_action += QStringLiteral("prepend to");
        break;
    default:
        send(edit, selectAll);
        if (text.isEmpty())
            send(edit, backspace);
        m_action += QStringLiteral("type over");
        break;
    }
    m_action += QStringLiteral(" %1: '%2'; ").arg(edit->objectName(), text);
    send(edit, typed(text));
}

void RandomRun::switchPage() {
    switch (m_random.bounded(3)) {
    case 0:
        click(m_form.Button1);
        m_page = m_form.P2;
        break;
    case 1:
        click(m_form.Button2);
        m_page = m_form.P3;
        break;
    default:
        click(m_form.Button4);
        m_page = m_form.P1;
        break;
    }
}

void RandomRun::closeAndShowAgain() {
    click(m_form.Button5);
    if (m_form.isVisible())
        m_fault = QStringLiteral("Button5 left the window open");
    m_form.show();
}

void RandomRun::event() {
    m_action.clear();
    m_errors.clear();
    m_mayFail = false;
    m_moved = {};

    Action action = randomAction();
    if (needsExperimentPage(action) && m_page != m_form.P3)
        action = Action::Page;
    switch (action) {
    case Action::Drag:
        drag();
        break;
    case Action::PressOnly:
        pressOnly();
        break;
    case Action::MoveHeld:
        if (!m_held) {
            moveWithoutPress();
            break;
        }
        for (int moves = bounded(1, 3); moves > 0; --moves)
            moveHeld(randomPointer());
        break;
    case Action::ReleaseHeld:
        if (m_held)
            releaseHeld();
        else
            drag();
        break;
    case Action::MoveWithoutPress:
        moveWithoutPress();
        break;
    case Action::Side:
        chooseSide();
        break;
    case Action::Check:
        check();
        break;
    case Action::DisplayText:
        typeIntoDisplay();
        break;
    case Action::DisplayKeys:
        pressKeys(editOf(m_form, randomSlider()), bounded(1, 5));
        break;
    case Action::StepKeys:
        stepWithKeys();
        break;
    case Action::WorksheetKeys:
        pressKeys(randomWorksheetField(), bounded(1, 8));
        break;
    case Action::WorksheetCommit:
        commitIntoWorksheet();
        break;
    case Action::AnswerKeys:
        pressKeys(m_form.Ed_otv->isVisibleTo(m_form.P3) ? m_form.Ed_otv : randomWorksheetField(),
                  bounded(1, 5));
        break;
    case Action::Page:
        switchPage();
        break;
    case Action::Calculator:
        click(m_form.Button3);
        break;
    case Action::Close:
        closeAndShowAgain();
        break;
    }
}

// An unreadable index and a move of the angle thumb: the redraw fails while the thumb is
// being dragged, and the guard shows its modal box with the window's default reporter.
void RandomRun::realErrorBox() {
    m_action = QStringLiteral("real error box: ");
    m_errors.clear();
    m_mayFail = true;
    m_moved = {};
    releaseHeld();
    if (m_page != m_form.P3) {
        click(m_form.Button2);
        m_page = m_form.P3;
    }
    QLineEdit* index = chance(50) ? m_form.Ed_n1 : m_form.Ed_n2;
    QString unreadable = QStringLiteral("x");
    for (int i = bounded(0, 5); i > 0; --i)
        unreadable += kCyrillic[m_random.bounded(int(kCyrillic.size()))];
    send(index, KeyStroke{Qt::ControlModifier | Qt::Key_A, QStringLiteral("\x01")});
    send(index, typed(unreadable));
    m_action += QStringLiteral("'%1' into %2; ").arg(unreadable, index->objectName());

    bool boxSeen = false;
    QString caption;
    QString text;
    QTimer::singleShot(0, &m_form, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxSeen = true;
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    const ErrorGuard collecting = m_form.errorGuard();
    m_form.errorGuard() = m_realGuard;
    press(Slider::Angle, Qt::LeftButton);
    moveHeld(randomPointer());
    m_form.errorGuard() = collecting;
    // Runs the timer also when no box came up.
    QCoreApplication::processEvents();

    if (!boxSeen) {
        m_fault = QStringLiteral("no error box came up");
        return;
    }
    m_dragging.reset();
    if (caption != m_title)
        m_fault = QStringLiteral("error box caption '%1'").arg(caption);
    m_errors.append(text);
    if (QApplication::activeModalWidget() != nullptr)
        m_fault = QStringLiteral("the error box is still up");
}

QString RandomRun::fault() {
    if (!m_fault.isEmpty())
        return m_fault;

    int pagesShown = 0;
    for (QWidget* page : {m_form.P1, m_form.P2, m_form.P3})
        pagesShown += page->isVisibleTo(&m_form) ? 1 : 0;
    if (pagesShown != 1)
        return QStringLiteral("%1 pages shown").arg(pagesShown);
    if (!m_page->isVisibleTo(&m_form))
        return QStringLiteral("%1 is not the page shown").arg(m_page->objectName());

    for (Slider slider : kSliders) {
        const SliderThumb* thumb = thumbOf(m_form, slider);
        const SliderRange bounds = rangeOf(slider);
        const std::size_t i = indexOf(slider);
        if (thumb->x() < bounds.minLeft || thumb->x() > bounds.maxLeft)
            return QStringLiteral("%1 at x %2, off its slider")
                .arg(thumb->objectName())
                .arg(thumb->x());
        if (thumb->x() != m_left[i] || thumb->y() != m_top[i])
            return QStringLiteral("%1 at %2, expected at %3")
                .arg(thumb->objectName(), describe(thumb->pos()),
                     describe(QPoint(m_left[i], m_top[i])));
        if (dragFlagOf(slider) != (m_dragging == slider))
            return QStringLiteral("drag flag of %1 is %2")
                .arg(thumb->objectName())
                .arg(dragFlagOf(slider));
    }

    const bool resetCaption = m_form.Button6->text() == TForm1::resetCaption();
    if (resetCaption != m_answerShown)
        return QStringLiteral("Button6 reads '%1'").arg(m_form.Button6->text());
    if (m_form.Ed_otv->isVisibleTo(m_form.P3) != resetCaption)
        return QStringLiteral("Ed_otv shown: %1, Button6 reads '%2'")
            .arg(m_form.Ed_otv->isVisibleTo(m_form.P3))
            .arg(m_form.Button6->text());
    if (m_form.RB1->isChecked() == m_form.RB2->isChecked())
        return QStringLiteral("RB1 and RB2 both %1").arg(m_form.RB1->isChecked());

    // Typed keys leave digits and at most one comma in a worksheet field.
    static const QRegularExpression worksheetText(QStringLiteral("^[0-9]*(,[0-9]*)?$"));
    for (const QLineEdit* field :
         {m_form.Edit5, m_form.Edit6, m_form.Edit7, m_form.Edit8, m_form.Ed_res})
        if (!worksheetText.match(field->text()).hasMatch())
            return QStringLiteral("%1 holds '%2'").arg(field->objectName(), field->text());

    for (const QString& error : std::as_const(m_errors)) {
        const std::optional<QString> kind = programErrorKind(error);
        if (!kind)
            return QStringLiteral("error box with '%1'").arg(error);
        ++m_errorCounts[*kind];
    }
    if (!m_errors.isEmpty() && !m_mayFail)
        return QStringLiteral("an event that redraws nothing reported '%1'").arg(m_errors.front());

    // A moved thumb's edit shows the value of its position, written before the redraw.
    if (m_moved[indexOf(Slider::Angle)]) {
        const double degrees = valueAt(Slider::Angle, m_form.Img_polz->x());
        const QString expected = QString::number(degrees, 'f', 1).replace(u'.', u',');
        if (m_form.Ed_ugol->text() != expected)
            return QStringLiteral("Ed_ugol reads '%1', expected '%2'")
                .arg(m_form.Ed_ugol->text(), expected);
        if (std::abs(m_form.state().alfa - degrees * std::numbers::pi / 180) > 1e-12)
            return QStringLiteral("alfa %1 for %2 degrees").arg(m_form.state().alfa).arg(degrees);
    }
    static const QRegularExpression indexText(QStringLiteral("^[12],[0-9][0-9]$"));
    for (Slider slider : {Slider::N1, Slider::N2}) {
        if (!m_moved[indexOf(slider)])
            continue;
        const QString text = editOf(m_form, slider)->text();
        const double value = valueAt(slider, thumbOf(m_form, slider)->x());
        if (!indexText.match(text).hasMatch() ||
            std::abs(QString(text).replace(u',', u'.').toDouble() - value) > 0.005 + 1e-9)
            return QStringLiteral("%1 reads '%2' for %3")
                .arg(editOf(m_form, slider)->objectName(), text, QString::number(value));
    }
    return {};
}

QString RandomRun::errorSummary() const {
    QStringList counts;
    for (const auto& [kind, count] : m_errorCounts)
        counts.append(QStringLiteral("%1 x '%2'").arg(count).arg(kind));
    return counts.join(QStringLiteral(", "));
}

} // namespace

class RandomGuiTest : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepTheWindowSound();
};

void RandomGuiTest::randomEventsKeepTheWindowSound() {
    bool seedGiven = false;
    quint32 seed = qEnvironmentVariable("LAB_RANDOM_SEED").toUInt(&seedGiven);
    if (!seedGiven)
        seed = kDefaultSeed;
    bool countGiven = false;
    int events = qEnvironmentVariableIntValue("LAB_RANDOM_EVENTS", &countGiven);
    if (!countGiven)
        events = kDefaultEvents;
    qInfo("seed %u, %d events (LAB_RANDOM_SEED, LAB_RANDOM_EVENTS)", seed, events);

    const NoCalculator noCalculator; // Button3 starts nothing
    QVERIFY(noCalculator.isValid());
    // Button5 closes the only window; the run shows it again and goes on.
    QApplication::setQuitOnLastWindowClosed(false);

    TForm1 form;
    RandomRun run(form, seed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int event = 1; event <= events; ++event) {
        if (event % kRealBoxEvery == 0)
            run.realErrorBox();
        else
            run.event();
        if (event % kPaintEvery == 0)
            QCoreApplication::processEvents();
        const QString fault = run.fault();
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, event %2 (%3): %4")
                                                 .arg(seed)
                                                 .arg(event)
                                                 .arg(run.lastAction(), fault)));
    }
    qInfo("errors shown: %s", qPrintable(run.errorSummary()));
}

QTEST_MAIN(RandomGuiTest)
#include "tst_random_gui.moc"
