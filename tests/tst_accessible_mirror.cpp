// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessibility as the web page shows it to a screen reader: page by page every
// control with its role, name and value, in the tab order and over its widget; what changes as
// the student works (values, focus, the verdict, the error box) and what is announced; and the
// actions of assistive technology, which act as the controls' own.
#include "app/platform/accessible_mirror.h"
#include "app/window/error_guard.h"
#include "lab_fixture.h"

#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QtPlugin>
#include <algorithm>
#include <optional>

Q_IMPORT_PLUGIN(AccessibleMirrorBridge)

namespace {

// A node as a line: role, name and value, a slider's numbers, a selected radio button, the
// focus. Runs of blanks and line breaks in names are read as one blank.
QString described(const MirrorNode& node) {
    static const QHash<MirrorRole, QString> roles{
        {MirrorRole::Window, QStringLiteral("window")},
        {MirrorRole::Dialog, QStringLiteral("dialog")},
        {MirrorRole::Button, QStringLiteral("button")},
        {MirrorRole::RadioButton, QStringLiteral("radio button")},
        {MirrorRole::Slider, QStringLiteral("slider")},
        {MirrorRole::TextField, QStringLiteral("field")},
        {MirrorRole::Picture, QStringLiteral("picture")},
        {MirrorRole::Text, QStringLiteral("text")}};
    QString line = roles.value(node.role) + u' ' + node.name.simplified();
    if (!node.value.isEmpty())
        line += QStringLiteral(": ") + node.value.simplified();
    if (node.role == MirrorRole::Slider)
        line += QStringLiteral(" [%1 of %2 to %3 by %4]")
                    .arg(node.current)
                    .arg(node.minimum)
                    .arg(node.maximum)
                    .arg(node.step);
    if (node.role == MirrorRole::RadioButton && node.checked)
        line += QStringLiteral(" (selected)");
    if (node.focused)
        line += QStringLiteral(" (focused)");
    if (node.role == MirrorRole::TextField && node.caret != node.value.size())
        line += QStringLiteral(" (caret at %1)").arg(node.caret);
    return line;
}

QStringList described(const QList<MirrorNode>& nodes) {
    QStringList lines;
    for (const MirrorNode& node : nodes)
        lines.append(described(node));
    return lines;
}

QStringList described(const MirrorChanges& changes, const QList<QAccessible::Id>& ids) {
    QStringList lines;
    for (const MirrorNode& node : changes.nodes)
        if (ids.contains(node.id))
            lines.append(described(node));
    return lines;
}

// The id of the shown node of a name and role.
std::optional<QAccessible::Id> nodeNamed(MirrorRole role, const QString& name) {
    const QList<MirrorNode> nodes = AccessibleMirror::currentNodes();
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const MirrorNode& node) {
        return node.role == role && node.name == name;
    });
    return found != nodes.end() ? std::optional(found->id) : std::nullopt;
}

// Where a widget stands on its screen.
QRect onScreen(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size())
        .translated(-widget.screen()->geometry().topLeft());
}

const QString kWindow = QStringLiteral("window Измерение показателя преломления");
const QStringList kButtonStrip{QStringLiteral("button Ход работы"),
                               QStringLiteral("button Эксперимент"),
                               QStringLiteral("button Калькулятор"),
                               QStringLiteral("button Заставка"), QStringLiteral("button Закрыть")};

// What changes the window in the rows of changesReachTheMirror.
enum class Step {
    KeyUpOnAngle,
    KeyLeftOnAngle,
    DragAngle,
    DragN1ToTheEnd,
    TypeDigit,
    Tab,
    Check,
    ShowProcedure
};

} // namespace

Q_DECLARE_METATYPE(Step)

class AccessibleMirrorTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesShowTheirNodesInTabOrder_data();
    void pagesShowTheirNodesInTabOrder();
    void changesReachTheMirror_data();
    void changesReachTheMirror();
    void actionsActAsTheControls();
    void errorBoxIsAllThatIsShownWhileOpen();

private:
    std::optional<ExperimentWindow> m_window;
};

void AccessibleMirrorTest::init() { QVERIFY(m_window.emplace().open()); }

void AccessibleMirrorTest::cleanup() { m_window.reset(); }

void AccessibleMirrorTest::pagesShowTheirNodesInTabOrder_data() {
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<QStringList>("nodes");

    // The frames of a page come after the button strip, their labels before the field they
    // name, a slider after its edit.
    QTest::newRow("title") << "Button4"
                           << QStringList{kWindow} + kButtonStrip +
                                  QStringList{
                                      "text Лабораторная работа",
                                      "picture Экспериментальное измерение показателя преломления",
                                      "picture Соломинка в стакане с водой кажется надломленной",
                                      "text В проекте использован материал образовательных "
                                      "ресурсов"};
    QTest::newRow("procedure") << "Button1"
                               << QStringList{kWindow} + kButtonStrip +
                                      QStringList{"picture Ход работы"};
    QTest::newRow("experiment")
        << "Button2"
        << QStringList{kWindow} + kButtonStrip +
               QStringList{
                   "picture Ход лучей",
                   "text n",
                   "text 1",
                   "text n",
                   "text 2",
                   "field Угол падения, градусы: 0,0",
                   "slider Ползунок угла падения: 0,0 [0 of 0 to 90 by 0.2]",
                   "field Угол падения α",
                   "text угол падения",
                   "button Проверить",
                   "text Падающий луч слева справа",
                   "radio button Падающий луч слева (selected)",
                   "radio button Падающий луч справа",
                   "text n",
                   "text 1",
                   "field Показатель преломления верхней среды n1: 1,00",
                   "slider Ползунок показателя преломления n1: 1,00 [1 of 1 to 2.5 by 0.005]",
                   "text n",
                   "text 2",
                   "field Показатель преломления нижней среды n2: 1,00",
                   "slider Ползунок показателя преломления n2: 1,00 [1 of 1 to 2.5 by 0.005]",
                   "field Угол преломления β",
                   "text угол преломления",
                   "text sin",
                   "field Синус угла падения",
                   "text sin",
                   "field Синус угла преломления",
                   "text n",
                   "text 21",
                   "field Относительный показатель преломления n21",
                   "text показатель преломления",
                   "text Результат проверки"};
}

// Each node stands over its widget on the screen; a radio button's over its circle.
void AccessibleMirrorTest::pagesShowTheirNodesInTabOrder() {
    QFETCH(QString, pageButton);
    QFETCH(QStringList, nodes);
    TForm1& form = m_window->form;
    auto* button = form.findChild<QPushButton*>(pageButton);
    QVERIFY(button);
    button->click();
    QApplication::focusWidget()->clearFocus();

    const QList<MirrorNode> shown = AccessibleMirror::currentNodes();
    QCOMPARE(described(shown), nodes);
    for (const MirrorNode& node : shown) {
        const auto* widget =
            qobject_cast<QWidget*>(QAccessible::accessibleInterface(node.id)->object());
        QVERIFY(widget);
        const QRect expected = onScreen(*widget);
        if (node.role == MirrorRole::RadioButton)
            QVERIFY2(expected.contains(node.place) && !node.place.isEmpty(), qPrintable(node.name));
        else
            QCOMPARE(node.place, expected);
        QCOMPARE(node.window, shown.front().id);
    }
}

void AccessibleMirrorTest::changesReachTheMirror_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<bool>("reordered");

    const QString angle = QStringLiteral("field Угол падения, градусы: %1");
    const QString angleSlider =
        QStringLiteral("slider Ползунок угла падения: %1 [%2 of 0 to 90 by 0.2]");
    // The focus is in the angle's edit before each step.
    QTest::newRow("Up on the angle")
        << Step::KeyUpOnAngle
        << QStringList{angle.arg("0,2 (focused)"), angleSlider.arg("0,2").arg(0.2)}
        << QStringList{"0,2"} << false;
    QTest::newRow("Left on the angle")
        << Step::KeyLeftOnAngle << QStringList{angle.arg("0,0 (focused) (caret at 2)")}
        << QStringList{} << false;
    QTest::newRow("a drag of the angle")
        << Step::DragAngle
        << QStringList{angle.arg("30,0 (focused)"), angleSlider.arg("30,0").arg(30)}
        << QStringList{} << false;
    // The thumb far from its edit, and nearer to the radio buttons, stays after the edit.
    QTest::newRow("a drag of n1 to its end")
        << Step::DragN1ToTheEnd
        << QStringList{"field Показатель преломления верхней среды n1: 2,50",
                       "slider Ползунок показателя преломления n1: 2,50 [2.5 of 1 to 2.5 by 0.005]"}
        << QStringList{} << false;
    QTest::newRow("a digit typed")
        << Step::TypeDigit << QStringList{angle.arg("0,0"), "field Угол падения α: 5 (focused)"}
        << QStringList{} << false;
    QTest::newRow("Tab") << Step::Tab
                         << QStringList{angle.arg("0,0"), "field Угол падения α (focused)"}
                         << QStringList{} << false;
    // The answer's field comes in after the angle's slider, the verdict after the answer.
    QTest::newRow("the check")
        << Step::Check
        << QStringList{"field Правильный ответ: 1,00", "text верно!", "button Сброс (focused)",
                       "field Относительный показатель преломления n21: 1,00"}
        << QStringList{"верно!"} << true;
    QTest::newRow("the procedure page")
        << Step::ShowProcedure << QStringList{"button Ход работы (focused)", "picture Ход работы"}
        << QStringList{} << true;
}

// Qt's accessibility events reach the mirror through its bridge, with accessibility left
// inactive, as the platform leaves it.
void AccessibleMirrorTest::changesReachTheMirror() {
    QFETCH(Step, step);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, announced);
    QFETCH(bool, reordered);
    TForm1& form = m_window->form;
    AccessibleMirror mirror;
    QSignalSpy looks(&mirror, &AccessibleMirror::changed);
    form.Ed_ugol->setFocus();
    mirror.look();
    const int nodesBefore = int(AccessibleMirror::currentNodes().size());

    switch (step) {
    case Step::KeyUpOnAngle:
        QTest::keyClick(form.Ed_ugol, Qt::Key_Up);
        break;
    case Step::KeyLeftOnAngle:
        form.Ed_ugol->end(false);
        mirror.look();
        QTest::keyClick(form.Ed_ugol, Qt::Key_Left);
        break;
    case Step::DragAngle:
        drag(form.Img_polz, 150);
        break;
    case Step::DragN1ToTheEnd:
        drag(form.Img_n1, 300);
        break;
    case Step::TypeDigit:
        form.Edit5->setFocus();
        QTest::keyClick(form.Edit5, Qt::Key_5);
        break;
    case Step::Tab:
        QTest::keyClick(form.Ed_ugol, Qt::Key_Tab);
        break;
    case Step::Check:
        form.Ed_res->setText(QStringLiteral("1,00"));
        form.Ed_res->setFocus();
        mirror.look();
        QTest::mouseClick(form.Button6, Qt::LeftButton);
        break;
    case Step::ShowProcedure:
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        break;
    }
    QTRY_VERIFY(looks.count() > 0);
    QVERIFY(!QAccessible::isActive());

    const MirrorChanges changes = mirror.look();
    QCOMPARE(described(changes, changes.changed), changed);
    QCOMPARE(changes.announcements, announced);
    QCOMPARE(changes.reordered, reordered);
    const auto focused = std::find_if(changes.nodes.begin(), changes.nodes.end(),
                                      [](const MirrorNode& node) { return node.focused; });
    QVERIFY(focused != changes.nodes.end());
    QCOMPARE(changes.focus, focused->id);
    const bool focusStays = step == Step::KeyUpOnAngle || step == Step::KeyLeftOnAngle ||
                            step == Step::DragAngle || step == Step::DragN1ToTheEnd;
    QCOMPARE(changes.focusMoved, !focusStays);
    if (step == Step::ShowProcedure)
        QCOMPARE(changes.removed.size(), nodesBefore - 1 - kButtonStrip.size());
    else
        QVERIFY(changes.removed.isEmpty());

    // Looked at again with nothing changed, nothing is new.
    const MirrorChanges again = mirror.look();
    QVERIFY(again.changed.isEmpty());
    QVERIFY(again.removed.isEmpty() && !again.reordered && !again.focusMoved);
    QVERIFY(again.announcements.isEmpty());
    QVERIFY(m_window->errors.isEmpty());
}

// Pressed, set, focused and typed into through the mirror, the controls do what they do for the
// mouse and the keyboard; nodes of a page not shown take nothing.
void AccessibleMirrorTest::actionsActAsTheControls() {
    // What the keyboard types into a worksheet field, in a window of its own.
    const QString typed = QStringLiteral("1.5,a7");
    QString typedByKeyboard;
    {
        ExperimentWindow keyboard;
        QVERIFY(keyboard.open());
        keyboard.form.Edit5->setFocus();
        send(keyboard.form.Edit5, ::typed(typed));
        typedByKeyboard = keyboard.form.Edit5->text();
    }
    TForm1& form = m_window->form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    AccessibleMirror mirror;
    mirror.look();
    const auto node = [](MirrorRole role, const QString& name) {
        const std::optional<QAccessible::Id> id = nodeNamed(role, name);
        if (!id)
            qWarning("no node %s", qPrintable(name));
        return id.value_or(0);
    };
    QVERIFY(mirror.setValue(node(MirrorRole::Slider, "Ползунок угла падения"), 30.0));
    QCOMPARE(form.Img_polz->x(), 215);
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("30,0"));

    const QAccessible::Id right = node(MirrorRole::RadioButton, "Падающий луч справа");
    for (int press = 0; press < 2; ++press) {
        QVERIFY(mirror.activate(right));
        QVERIFY(form.RB2->isChecked());
        QVERIFY(!form.RB1->isChecked());
    }

    // Typed as a keyboard types, through the worksheet's filter.
    const QAccessible::Id alpha = node(MirrorRole::TextField, "Угол падения α");
    QVERIFY(mirror.type(alpha, typed));
    QVERIFY(form.Edit5->hasFocus());
    QCOMPARE(form.Edit5->text(), typedByKeyboard);
    QVERIFY(mirror.pressKey(alpha, Qt::Key_Backspace));
    QCOMPARE(form.Edit5->text(), typedByKeyboard.chopped(1));

    const QAccessible::Id n1 =
        node(MirrorRole::TextField, "Показатель преломления верхней среды n1");
    QVERIFY(mirror.focus(n1));
    QVERIFY(form.Ed_n1->hasFocus());

    // A press is the button's animated click, as a desktop screen reader's is.
    const QAccessible::Id check = node(MirrorRole::Button, "Проверить");
    QVERIFY(mirror.activate(node(MirrorRole::Button, "Заставка")));
    QTRY_VERIFY(form.P1->isVisible());
    QVERIFY(!mirror.activate(check));
    QVERIFY(!mirror.focus(n1));
    QVERIFY(!mirror.type(n1, QStringLiteral("2")));
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("1,00"));
    QVERIFY(m_window->errors.isEmpty());
}

// The box that reports an error takes all input while it is open: a screen reader finds it alone,
// with its message, hears the message as it opens, and closes it with its button.
void AccessibleMirrorTest::errorBoxIsAllThatIsShownWhileOpen() {
    TForm1& form = m_window->form;
    form.errorGuard().setReporter(ErrorGuard::boxReporter(&form, ErrorBoxWait::TakesAllInput));
    AccessibleMirror mirror;
    mirror.look();
    const std::optional<QAccessible::Id> check = nodeNamed(MirrorRole::Button, "Проверить");
    QVERIFY(check);
    form.Ed_n2->setText(QStringLiteral("x"));
    QTest::keyClick(form.Ed_ugol, Qt::Key_PageUp);
    const QPointer<QMessageBox> box = form.findChild<QMessageBox*>();
    QVERIFY(box);
    QTRY_VERIFY(box->isActiveWindow() && box->focusWidget() != nullptr);

    const MirrorChanges open = mirror.look();
    QCOMPARE(open.nodes.size(), 3);
    QCOMPARE(open.nodes[0].role, MirrorRole::Dialog);
    QCOMPARE(open.nodes[0].value, box->text());
    QVERIFY(box->text().contains(QStringLiteral("is not a valid floating point value")));
    QCOMPARE(described(open.nodes[1]), QStringLiteral("text ") + box->text().simplified());
    QCOMPARE(open.nodes[2].role, MirrorRole::Button);
    QVERIFY(open.nodes[2].focused);
    QCOMPARE(open.focus, open.nodes[2].id);
    // Then the step's new value, as the thumb moved before the diagram failed.
    QCOMPARE(open.announcements.value(0), box->text());
    for (const MirrorNode& node : open.nodes)
        QCOMPARE(node.window, open.nodes[0].id);
    // The window under the box takes nothing.
    QVERIFY(!mirror.activate(*check));

    QVERIFY(mirror.activate(open.nodes[2].id));
    QTRY_VERIFY(box.isNull());
    QTRY_COMPARE(AccessibleMirror::currentNodes().front().role, MirrorRole::Window);
}

QTEST_MAIN(AccessibleMirrorTest)
#include "tst_accessible_mirror.moc"
