// SPDX-License-Identifier: GPL-3.0-or-later
// The lab without a mouse: Enter on the buttons, the sliders stepped from their edits, and what a
// screen reader finds: the thumbs as sliders, the verdict and the check button's caption.
#include "app/widgets/announcer.h"
#include "lab_fixture.h"

#include <QAccessible>
#include <QAccessibleBridgePlugin>
#include <QSignalSpy>
#include <QTest>
#include <QtPlugin>
#include <optional>

namespace {

// The value-change events Qt sent, as a desktop's screen reader gets them from it: the object
// and its new value.
struct ValueChange {
    QObject* object;
    double value;
};

QList<ValueChange>& valueChanges() {
    static QList<ValueChange> changes;
    return changes;
}

class EventRecorder : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (event->type() == QAccessible::ValueChanged)
            valueChanges().append(
                {event->object(),
                 static_cast<QAccessibleValueChangeEvent*>(event)->value().toDouble()});
    }
};

} // namespace

// Qt hands its accessibility events to the bridges to assistive technology that it finds as
// plugins, this one among them, where the platform has no such bridge of its own, as offscreen.
class AccessibilityEventsBridge : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE
                      "accessibility_events_bridge.json")

public:
    QAccessibleBridge* create(const QString&) override {
        static EventRecorder* const recorder = new EventRecorder;
        return recorder;
    }
};

Q_IMPORT_PLUGIN(AccessibilityEventsBridge)

namespace {

// A second window whose thumb the mouse dragged to `left`: the window moved some other way must
// show the same place, text, alfa and diagram.
void expectSameAsDragTo(TForm1& form, Slider slider, int left) {
    ExperimentWindow window;
    QVERIFY(window.open());
    TForm1& dragged = window.form;
    SliderThumb* thumb = thumbOf(dragged, slider);
    drag(thumb, left - thumb->x());
    QCOMPARE(thumb->x(), left);
    QCOMPARE(thumbOf(form, slider)->x(), left);
    QCOMPARE(editOf(form, slider)->text(), editOf(dragged, slider)->text());
    QCOMPARE(form.state().alfa, dragged.state().alfa);
    QCOMPARE(form.Img_osn->image(), dragged.Img_osn->image());
    QVERIFY(window.errors.isEmpty());
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The messages the window's announcer shows, in order. Each showing of the notification is an
// event that screen readers speak.
class AnnouncementRecorder : public QObject {
public:
    explicit AnnouncementRecorder(TForm1& form) : m_announcer(form.findChild<Announcer*>()) {
        if (m_announcer != nullptr)
            m_announcer->installEventFilter(this);
    }

    const QStringList& announcements() const { return m_announcements; }
    void clear() { m_announcements.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_announcer && event->type() == QEvent::Show) {
            QAccessibleInterface* notification = accessible(m_announcer);
            if (notification->role() == QAccessible::Notification)
                m_announcements.append(notification->text(QAccessible::Name));
        }
        return false;
    }

private:
    Announcer* m_announcer;
    QStringList m_announcements;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterClicksTheFocusedButton_data();
    void enterClicksTheFocusedButton();
    void keysStepTheSliders_data();
    void keysStepTheSliders();
    void caretKeysStayWithTheEdit();
    void keyStepIntoAnErrorIsShownAndTheThumbStays();
    void thumbsAreSlidersToAssistiveTechnology_data();
    void thumbsAreSlidersToAssistiveTechnology();
    void thumbSendsEachNewValue_data();
    void thumbSendsEachNewValue();
    void verdictAndCheckButtonAreRead();
    void verdictIsAnnouncedWhereverTheFocusIs();
    void keyStepAnnouncesTheNewValue_data();
    void keyStepAnnouncesTheNewValue();
    void pagesAreNoWindowsToAssistiveTechnology();

private:
    std::optional<ExperimentWindow> m_window;
};

void AccessibilityTest::init() { QVERIFY(m_window.emplace().open()); }

void AccessibilityTest::cleanup() { m_window.reset(); }

void AccessibilityTest::enterClicksTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"}) {
        QTest::addRow("%s, Enter", name) << QString::fromLatin1(name) << int(Qt::Key_Return);
        QTest::addRow("%s, keypad Enter", name) << QString::fromLatin1(name) << int(Qt::Key_Enter);
    }
}

void AccessibilityTest::enterClicksTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    TForm1& form = m_window->form;
    auto* pushButton = form.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    pushButton->setFocus();
    QVERIFY(pushButton->hasFocus());
    QSignalSpy clicks(pushButton, &QAbstractButton::clicked);
    const bool verdictShownBefore = !form.Lbl_otv->text().isEmpty();

    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    {
        const NoCalculator noCalculator; // Button3 starts nothing
        QVERIFY(noCalculator.isValid());
        QTest::keyClick(pushButton, Qt::Key(key), modifiers);
    }

    QCOMPARE(clicks.count(), 1);
    if (button == "Button1")
        QVERIFY(form.P2->isVisible());
    else if (button == "Button4")
        QVERIFY(form.P1->isVisible());
    else if (button == "Button5")
        QVERIFY(!form.isVisible());
    else if (button == "Button6")
        QCOMPARE(!form.Lbl_otv->text().isEmpty(), !verdictShownBefore);
    else
        QVERIFY(form.P3->isVisible());
    QVERIFY(m_window->errors.isEmpty());
}

void AccessibilityTest::keysStepTheSliders_data() {
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("dragFirst"); // pixels the thumb is dragged before the keys
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("angle, Up")                   << Slider::Angle << 0   << int(Qt::Key_Up)       << 1   << 66  << "0,2";
    QTest::newRow("angle, Down at the stop")     << Slider::Angle << 0   << int(Qt::Key_Down)     << 1   << 65  << "0,0";
    QTest::newRow("angle, Page Up is a degree")  << Slider::Angle << 0   << int(Qt::Key_PageUp)   << 3   << 80  << "3,0";
    QTest::newRow("angle, Page Up to the stop")  << Slider::Angle << 0   << int(Qt::Key_PageUp)   << 100 << 515 << "90,0";
    QTest::newRow("angle, Down from the stop")   << Slider::Angle << 450 << int(Qt::Key_Down)     << 2   << 513 << "89,6";
    QTest::newRow("angle, Page Down off a mark") << Slider::Angle << 62  << int(Qt::Key_PageDown) << 1   << 122 << "11,4";
    // Half-way indices fall as the extended arithmetic decides, as for a drag: a tie rounded
    // down and one rounded up; the slider text's own table holds the ties.
    QTest::newRow("n1, Up to a tie")             << Slider::N1    << 0   << int(Qt::Key_Up)       << 1   << 86  << "1,00";
    QTest::newRow("n2, Up to 132")               << Slider::N2    << 0   << int(Qt::Key_Up)       << 47  << 132 << "1,24";
    QTest::newRow("n1, Page Up is 0,05")         << Slider::N1    << 0   << int(Qt::Key_PageUp)   << 1   << 95  << "1,05";
    QTest::newRow("n2, Page Up to the stop")     << Slider::N2    << 0   << int(Qt::Key_PageUp)   << 40  << 385 << "2,50";
    QTest::newRow("n2, Page Down from 346")      << Slider::N2    << 261 << int(Qt::Key_PageDown) << 1   << 336 << "2,25";
    QTest::newRow("n1, Down at the stop")        << Slider::N1    << 0   << int(Qt::Key_Down)     << 3   << 85  << "1,00";
    // clang-format on
}

// The keys give what a drag of the same pixels gives: place, text, alfa and the whole diagram.
void AccessibilityTest::keysStepTheSliders() {
    QFETCH(Slider, slider);
    QFETCH(int, dragFirst);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, left);
    QFETCH(QString, text);

    TForm1& form = m_window->form;
    SliderThumb* thumb = thumbOf(form, slider);
    const int top = thumb->y();
    drag(thumb, dragFirst);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(editOf(form, slider), Qt::Key(key));
    QCOMPARE(thumb->x(), left);
    QCOMPARE(thumb->y(), top);
    QCOMPARE(editOf(form, slider)->text(), text);

    expectSameAsDragTo(form, slider, left);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_window->errors.isEmpty());
}

void AccessibilityTest::caretKeysStayWithTheEdit() {
    TForm1& form = m_window->form;
    for (Slider slider : {Slider::Angle, Slider::N1, Slider::N2}) {
        QLineEdit* edit = editOf(form, slider);
        const int left = thumbOf(form, slider)->x();
        const QString text = edit->text();
        edit->setCursorPosition(1);
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->cursorPosition(), 2);
        QTest::keyClick(edit, Qt::Key_Home);
        QCOMPARE(edit->cursorPosition(), 0);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Left);
        QCOMPARE(edit->cursorPosition(), text.size() - 1);
        // With a modifier the arrows are the edit's too.
        QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(thumbOf(form, slider)->x(), left);
        QCOMPARE(edit->text(), text);
    }
    // The worksheet fields have no slider: their arrows stay caret keys.
    form.Edit5->setText("12");
    QTest::keyClick(form.Edit5, Qt::Key_Up);
    QCOMPARE(form.Edit5->text(), QStringLiteral("12"));
    QCOMPARE(form.Img_polz->x(), 65);
    QVERIFY(m_window->errors.isEmpty());
}

// A step whose redraw fails is reported in the error box like a drag's; the thumb and its text
// have moved, as they do for a drag.
void AccessibilityTest::keyStepIntoAnErrorIsShownAndTheThumbStays() {
    TForm1& form = m_window->form;
    form.Ed_n2->setText("x");
    QTest::keyClick(form.Ed_ugol, Qt::Key_PageUp);
    QCOMPARE(m_window->errors, QStringList{"'x' is not a valid floating point value."});
    QCOMPARE(form.Img_polz->x(), 70);
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("1,0"));
}

void AccessibilityTest::thumbsAreSlidersToAssistiveTechnology_data() {
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("setTo");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const QString angle = QStringLiteral("Ползунок угла падения");
    const QString n1 = QStringLiteral("Ползунок показателя преломления n1");
    const QString n2 = QStringLiteral("Ползунок показателя преломления n2");
    // The value read back is the edit's number, not the thumb's place: 1,00 at 1.005, 1,01 at
    // 1.015.
    // clang-format off
    QTest::newRow("angle")                     << Slider::Angle << angle << 0.0 << 90.0 << 0.2   << 30.0  << 215 << "30,0" << 30.0;
    QTest::newRow("angle, between two places") << Slider::Angle << angle << 0.0 << 90.0 << 0.2   << 12.43 << 127 << "12,4" << 12.4;
    QTest::newRow("angle, past the stop")      << Slider::Angle << angle << 0.0 << 90.0 << 0.2   << 1e9   << 515 << "90,0" << 90.0;
    QTest::newRow("n1")                        << Slider::N1    << n1    << 1.0 << 2.5  << 0.005 << 1.5   << 185 << "1,50" << 1.5;
    QTest::newRow("n1, one pixel up")          << Slider::N1    << n1    << 1.0 << 2.5  << 0.005 << 1.005 << 86  << "1,00" << 1.0;
    QTest::newRow("n1, three pixels up")       << Slider::N1    << n1    << 1.0 << 2.5  << 0.005 << 1.015 << 88  << "1,01" << 1.01;
    QTest::newRow("n2, a tie")                 << Slider::N2    << n2    << 1.0 << 2.5  << 0.005 << 1.235 << 132 << "1,24" << 1.24;
    QTest::newRow("n2, below the stop")        << Slider::N2    << n2    << 1.0 << 2.5  << 0.005 << -3.0  << 85  << "1,00" << 1.0;
    // clang-format on
}

void AccessibilityTest::thumbsAreSlidersToAssistiveTechnology() {
    QFETCH(Slider, slider);
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, setTo);
    QFETCH(int, left);
    QFETCH(QString, text);
    QFETCH(double, value);

    TForm1& form = m_window->form;
    SliderThumb* thumb = thumbOf(form, slider);
    QAccessibleInterface* thumbAccessible = accessible(thumb);
    QVERIFY(thumbAccessible);
    QCOMPARE(thumbAccessible->role(), QAccessible::Slider);
    QCOMPARE(thumbAccessible->text(QAccessible::Name), name);
    QCOMPARE(thumbAccessible->text(QAccessible::Value), editOf(form, slider)->text());
    QAccessibleValueInterface* sliderValue = thumbAccessible->valueInterface();
    QVERIFY(sliderValue);
    QCOMPARE(sliderValue->minimumValue().toDouble(), minimum);
    QCOMPARE(sliderValue->maximumValue().toDouble(), maximum);
    QCOMPARE(sliderValue->minimumStepSize().toDouble(), step);
    QCOMPARE(sliderValue->currentValue().toDouble(), minimum);

    sliderValue->setCurrentValue(setTo);
    QCOMPARE(thumb->x(), left);
    QCOMPARE(editOf(form, slider)->text(), text);
    QCOMPARE(thumbAccessible->text(QAccessible::Value), text);
    QCOMPARE(sliderValue->currentValue().toDouble(), value);

    expectSameAsDragTo(form, slider, left);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_window->errors.isEmpty());
}

void AccessibilityTest::thumbSendsEachNewValue_data() {
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<QString>("move"); // "drag", "key" or "set" by assistive technology
    QTest::addColumn<double>("value");
    QTest::newRow("angle, dragged") << Slider::Angle << "drag" << 30.0;
    QTest::newRow("n1, Page Up") << Slider::N1 << "key" << 1.05;
    QTest::newRow("n2, set by assistive technology") << Slider::N2 << "set" << 1.5;
}

// A desktop's screen reader hears of a slider's new value by the thumb's value-change event,
// whichever way the thumb moved.
void AccessibilityTest::thumbSendsEachNewValue() {
    QFETCH(Slider, slider);
    QFETCH(QString, move);
    QFETCH(double, value);
    TForm1& form = m_window->form;
    SliderThumb* thumb = thumbOf(form, slider);
    valueChanges().clear();
    if (move == "drag")
        drag(thumb, 150);
    else if (move == "key")
        QTest::keyClick(editOf(form, slider), Qt::Key_PageUp);
    else
        accessible(thumb)->valueInterface()->setCurrentValue(value);

    QList<double> sent;
    for (const ValueChange& change : valueChanges())
        if (change.object == thumb)
            sent.append(change.value);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last(), value);
    QVERIFY(m_window->errors.isEmpty());
}

void AccessibilityTest::verdictAndCheckButtonAreRead() {
    TForm1& form = m_window->form;
    QAccessibleInterface* verdict = accessible(form.Lbl_otv);
    QAccessibleInterface* check = accessible(form.Button6);
    QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("Результат проверки"));
    QCOMPARE(check->text(QAccessible::Name), QStringLiteral("Проверить"));

    QTest::keyClicks(form.Ed_res, "1,00");
    form.Button6->click();
    QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("верно!"));
    QCOMPARE(check->text(QAccessible::Name), QStringLiteral("Сброс"));
    form.Ed_res->setText("2");
    form.Button6->click();
    form.Button6->click();
    QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("неверно!"));

    form.Button6->click();
    QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("Результат проверки"));
    QCOMPARE(check->text(QAccessible::Name), QStringLiteral("Проверить"));
    QVERIFY(m_window->errors.isEmpty());
}

// A screen reader speaks a notification as it is shown: each verdict is one, the same verdict
// twice is heard twice, and clearing it says nothing.
void AccessibilityTest::verdictIsAnnouncedWhereverTheFocusIs() {
    TForm1& form = m_window->form;
    form.Ed_ugol->setFocus();
    QTest::keyClicks(form.Ed_res, "1,00");
    AnnouncementRecorder heard(form);
    form.Button6->click();
    QCOMPARE(heard.announcements(), QStringList{QStringLiteral("верно!")});
    form.Button6->click();
    form.Button6->click();
    form.Ed_res->setText("2");
    form.Button6->click();
    form.Button6->click();
    QCOMPARE(heard.announcements(), (QStringList{QStringLiteral("верно!"), QStringLiteral("верно!"),
                                                 QStringLiteral("неверно!")}));
    QVERIFY(m_window->errors.isEmpty());
}

void AccessibilityTest::keyStepAnnouncesTheNewValue_data() {
    QTest::addColumn<Slider>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("announced");
    QTest::newRow("angle, Up") << Slider::Angle << int(Qt::Key_Up) << "0,2";
    QTest::newRow("angle, Page Up") << Slider::Angle << int(Qt::Key_PageUp) << "1,0";
    QTest::newRow("n1, Up") << Slider::N1 << int(Qt::Key_Up) << "1,00";
    QTest::newRow("n2, Page Up") << Slider::N2 << int(Qt::Key_PageUp) << "1,05";
}

// The edit's new text is the program's, which a screen reader does not speak by itself: the new
// value is announced.
void AccessibilityTest::keyStepAnnouncesTheNewValue() {
    QFETCH(Slider, slider);
    QFETCH(int, key);
    QFETCH(QString, announced);
    TForm1& form = m_window->form;
    QLineEdit* edit = editOf(form, slider);
    edit->setFocus();
    AnnouncementRecorder heard(form);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(edit->text(), announced);
    QCOMPARE(heard.announcements(), QStringList{announced});
    heard.clear();
    // A key the edit keeps for itself announces nothing.
    QTest::keyClick(edit, Qt::Key_Left);
    QVERIFY(heard.announcements().isEmpty());
    QVERIFY(m_window->errors.isEmpty());
}

// A frame is what AT-SPI calls a top-level window: a page shown as one makes Orca take it for the
// window, find it never active, and ignore the focus and every change inside it.
void AccessibilityTest::pagesAreNoWindowsToAssistiveTechnology() {
    TForm1& form = m_window->form;
    for (QFrame* frame : form.findChildren<QFrame*>()) {
        if (frame->metaObject() != &QFrame::staticMetaObject)
            continue;
        QAccessibleInterface* page = accessible(frame);
        QVERIFY2(page->role() == QAccessible::Grouping, qPrintable(frame->objectName()));
    }
    QCOMPARE(accessible(form.P3)->role(), QAccessible::Grouping);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
