// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as the student uses it: keys typed into the five fields, and the answer check
// under them with its verdict.
#include "lab_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <optional>

namespace {

KeyStrokes key(QKeyCombination combination) { return {{combination}}; }

// A key with the text a keyboard layout gives it, which may be more than one character.
KeyStrokes chord(QKeyCombination combination, const QString& text) { return {{combination, text}}; }

KeyStrokes keypad(Qt::Key decimalKey, const QString& text) {
    return {{QKeyCombination(Qt::KeypadModifier, decimalKey), text}};
}

void setIndicesAndRedraw(TForm1& form, const QString& n1, const QString& n2) {
    form.Ed_n1->setText(n1);
    form.Ed_n2->setText(n2);
    form.RB2->click();
}

QColor verdictColor(const TForm1& form) {
    return form.Lbl_otv->palette().color(QPalette::WindowText);
}

const QString kRight = QStringLiteral("верно!");
const QString kWrong = QStringLiteral("неверно!");
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QString kCheck = QStringLiteral("Проверить");
const QString kReset = QStringLiteral("Сброс");

} // namespace

Q_DECLARE_METATYPE(KeyStroke)

class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsFilterTypedKeys_data();
    void fieldsFilterTypedKeys();
    void fieldsFilterComposedText_data();
    void fieldsFilterComposedText();
    void checkShowsTheExpectedTextAndVerdict_data();
    void checkShowsTheExpectedTextAndVerdict();
    void resultStaysUntilTheResetAndTheNextCheckUsesNewValues();
    void zeroIndexFailsTheCheckAfterTheButtonTurned_data();
    void zeroIndexFailsTheCheckAfterTheButtonTurned();

private:
    std::optional<ExperimentWindow> m_window;
};

void WorksheetTest::init() { QVERIFY(m_window.emplace().open()); }

void WorksheetTest::cleanup() { m_window.reset(); }

void WorksheetTest::fieldsFilterTypedKeys_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected"); // characters selected from the cursor on
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("full stop becomes a comma") << "" << 0 << 0 << typed("1.5") << "1,5";
    QTest::newRow("comma") << "" << 0 << 0 << typed("1,5") << "1,5";
    QTest::newRow("second separator after the comma") << "" << 0 << 0 << typed("1,5.,2") << "1,52";
    QTest::newRow("second separator at the start") << "1,5" << 0 << 0 << typed(".,") << "1,5";
    QTest::newRow("second separator before the comma") << "1,5" << 1 << 0 << typed(",.") << "1,5";
    QTest::newRow("whole text selected: separator dropped, digit replaces")
        << "1,5" << 0 << 3 << typed(".,7") << "7";
    QTest::newRow("comma only in the selection") << "1,5" << 1 << 2 << typed(".") << "1,5";
    QTest::newRow("full stop replaces a selection as a comma")
        << "12" << 0 << 2 << typed(".") << ",";
    QTest::newRow("leading comma") << "" << 0 << 0 << typed(",5") << ",5";
    QTest::newRow("leading full stop") << "" << 0 << 0 << typed(".5") << ",5";
    QTest::newRow("leading zeros and many digits")
        << "" << 0 << 0 << typed("0012345678901234567890") << "0012345678901234567890";
    QTest::newRow("minus, space, letters dropped")
        << "" << 0 << 0 << typed("-1 2e3E4ж5Ж6+7") << "1234567";
    QTest::newRow("Enter and Escape dropped")
        << "4" << 1 << 0 << key(Qt::Key_Return) + key(Qt::Key_Enter) + key(Qt::Key_Escape) << "4";
    QTest::newRow("Ctrl+V does not paste")
        << "1" << 1 << 0 << key(Qt::ControlModifier | Qt::Key_V) << "1";
    QTest::newRow("Ctrl+X does not cut")
        << "1,5" << 0 << 3 << key(Qt::ControlModifier | Qt::Key_X) + typed(",") << "1,5";
    QTest::newRow("Ctrl+C does not copy")
        << "1,5" << 0 << 3 << key(Qt::ControlModifier | Qt::Key_C) << "1,5";
    QTest::newRow("Ctrl+Z does not undo")
        << "" << 0 << 0 << typed("1.5") + key(Qt::ControlModifier | Qt::Key_Z) << "1,5";
    QTest::newRow("Ctrl+H is a backspace")
        << "1,5" << 3 << 0 << key(Qt::ControlModifier | Qt::Key_H) + typed(".2") << "1,2";
    QTest::newRow("Ctrl with a full stop types nothing")
        << "1" << 1 << 0 << chord(Qt::ControlModifier | Qt::Key_Period, ".") << "1";
    QTest::newRow("Alt with a digit types nothing")
        << "1" << 1 << 0 << chord(Qt::AltModifier | Qt::Key_7, "7") << "1";
    QTest::newRow("AltGr types its character")
        << "1" << 1 << 0 << chord(Qt::ControlModifier | Qt::AltModifier | Qt::Key_7, "7") << "17";
    QTest::newRow("characters beyond the BMP dropped")
        << "1" << 1 << 0
        << chord(Qt::Key_unknown, QStringLiteral("\U0001F600")) +
               chord(Qt::Key_unknown, QStringLiteral("\U0001D7D9"))
        << "1";
    QTest::newRow("a key typing two characters: each filtered in turn")
        << "1" << 1 << 0 << chord(Qt::Key_unknown, "..") + chord(Qt::Key_unknown, "5e") << "1,5";
    QTest::newRow("Backspace frees the comma")
        << "1,5" << 3 << 0 << key(Qt::Key_Backspace) + key(Qt::Key_Backspace) + typed(".2")
        << "1,2";
    // Ctrl+Backspace types the character 127, which the filter drops: it neither deletes a
    // character nor a word.
    QTest::newRow("Ctrl+Backspace does nothing")
        << "12,5" << 4 << 0 << key(Qt::ControlModifier | Qt::Key_Backspace) << "12,5";
    QTest::newRow("Delete frees the comma")
        << "1,5" << 1 << 0 << key(Qt::Key_Delete) + typed(".") << "1,5";
    QTest::newRow("Delete at the start") << "1,5" << 0 << 0 << key(Qt::Key_Delete) << ",5";
    QTest::newRow("keypad full stop")
        << "1" << 1 << 0 << keypad(Qt::Key_Period, ".") + typed("5") << "1,5";
    QTest::newRow("keypad comma") << "1" << 1 << 0 << keypad(Qt::Key_Comma, ",") + typed("5")
                                  << "1,5";
    QTest::newRow("keypad separator as the second one")
        << "1,5" << 3 << 0 << keypad(Qt::Key_Period, ".") << "1,5";
    // Shift+Insert pastes the clipboard's 7.5 unfiltered; only a comma blocks a separator.
    QTest::newRow("Shift+Insert pastes as it is")
        << "1" << 1 << 0 << key(Qt::ShiftModifier | Qt::Key_Insert) + typed(".") << "17.5,";
}

void WorksheetTest::fieldsFilterTypedKeys() {
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(KeyStrokes, keys);
    QFETCH(QString, result);

    TForm1& form = m_window->form;
    const QString clipboardText = QStringLiteral("7.5");
    QApplication::clipboard()->setText(clipboardText);

    for (QLineEdit* field : {form.Edit5, form.Edit7, form.Edit6, form.Edit8, form.Ed_res}) {
        field->setFocus();
        QVERIFY(field->hasFocus());
        field->setText(initial);
        if (selected > 0)
            field->setSelection(cursor, selected);
        else
            field->setCursorPosition(cursor);
        send(field, keys);
        QCOMPARE(field->text(), result);
        field->clear();
    }
    QCOMPARE(QApplication::clipboard()->text(), clipboardText);
    QVERIFY(m_window->errors.isEmpty());
}

void WorksheetTest::fieldsFilterComposedText_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("dead acute and e") << "3,4" << "é" << "3,4";
    QTest::newRow("dead circumflex and a space") << "3" << "^" << "3";
    QTest::newRow("digits from an input method") << "3" << "45" << "345";
    // A Chinese input method in its Chinese punctuation or full-width mode.
    QTest::newRow("ideographic full stop") << "" << "1。5" << "1,5";
    QTest::newRow("full-width digits and point") << "" << "１．５" << "1,5";
    QTest::newRow("full-width comma after the field's comma") << "1,5" << "，" << "1,5";
    QTest::newRow("two separators at once: the first gets in") << "1" << ".,5" << "1,5";
    QTest::newRow("a separator after the field's comma") << "1,5" << "." << "1,5";
    QTest::newRow("characters beyond the BMP dropped")
        << "1" << QStringLiteral("\U0001F600\U0001D7D92") << "12";
    QTest::newRow("markup dropped") << "" << "<b>1</b>" << "1";
    QTest::newRow("a backspace in the commit") << "12" << "\b3" << "13";
    // clang-format on
}

// Text that an input method, dead keys or Compose commit at once goes in as if typed, one
// character at a time.
void WorksheetTest::fieldsFilterComposedText() {
    QFETCH(QString, initial);
    QFETCH(QString, commit);
    QFETCH(QString, result);

    TForm1& form = m_window->form;
    for (QLineEdit* field : {form.Edit5, form.Edit7, form.Edit6, form.Edit8, form.Ed_res}) {
        field->setFocus();
        field->setText(initial);
        // A composition shown first, then ended by the commit.
        QInputMethodEvent composing(QStringLiteral("´"), {});
        QApplication::sendEvent(field, &composing);
        QInputMethodEvent committing;
        committing.setCommitString(commit);
        QApplication::sendEvent(field, &committing);
        QCOMPARE(field->text(), result);
        QCOMPARE(field->cursorPosition(), result.size());
        field->clear();
    }
    QVERIFY(m_window->errors.isEmpty());
}

void WorksheetTest::checkShowsTheExpectedTextAndVerdict_data() {
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<QString>("answer"); // as typed on the keyboard
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");

    // The rule itself is tested on its own; these rows prove the wiring: the indices as drawn,
    // the answer as typed through the filter, the expected text, the verdict and its colour.
    // clang-format off
    QTest::newRow("start, right")           << "1,00" << "1,00" << "1,00" << "1,00" << true;
    QTest::newRow("start, no decimals")     << "1,00" << "1,00" << "1"    << "1,00" << false;
    QTest::newRow("typed with a full stop") << "1,00" << "1,50" << "1.50" << "1,50" << true;
    QTest::newRow("1,80 / 1,60 rounded up") << "1,60" << "1,80" << "1,13" << "1,12" << false;
    QTest::newRow("below one")              << "1,50" << "1,00" << "0,67" << "0,67" << true;
    // clang-format on
}

void WorksheetTest::checkShowsTheExpectedTextAndVerdict() {
    QFETCH(QString, n1);
    QFETCH(QString, n2);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(bool, right);

    TForm1& form = m_window->form;
    setIndicesAndRedraw(form, n1, n2);
    QTest::keyClicks(form.Ed_res, answer);
    QTest::mouseClick(form.Button6, Qt::LeftButton);

    QVERIFY(m_window->errors.isEmpty());
    QCOMPARE(form.Button6->text(), kReset);
    QVERIFY(form.Ed_otv->isVisible());
    QCOMPARE(form.Ed_otv->text(), expected);
    QCOMPARE(form.Lbl_otv->text(), right ? kRight : kWrong);
    QCOMPARE(verdictColor(form), right ? kGreen : kRed);
    // The verdict grows to the right from its place and stays clear of the button.
    QCOMPARE(form.Lbl_otv->x(), 145);
    QVERIFY(form.Lbl_otv->width() >=
            form.Lbl_otv->fontMetrics().horizontalAdvance(form.Lbl_otv->text()));
    QVERIFY2(form.Lbl_otv->geometry().right() < form.Button6->x(),
             qPrintable(QString::number(form.Lbl_otv->geometry().right())));
    QCOMPARE(form.Button6->x(), 273);
}

void WorksheetTest::resultStaysUntilTheResetAndTheNextCheckUsesNewValues() {
    TForm1& form = m_window->form;
    QTest::keyClicks(form.Ed_res, "1,00");
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Lbl_otv->text(), kRight);

    // Sliders, the side and the typed answer change neither the shown answer nor the verdict.
    drag(form.Img_n1, 60);
    drag(form.Img_n2, 100);
    drag(form.Img_polz, 150);
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("1,30"));
    QCOMPARE(form.Ed_n2->text(), QStringLiteral("1,50"));
    QCOMPARE(form.Ed_ugol->text(), QStringLiteral("30,0"));
    QCOMPARE(form.state().n1, 1.3);
    form.RB2->click();
    QTest::keyClicks(form.Ed_res, "5");
    QCOMPARE(form.Button6->text(), kReset);
    QVERIFY(form.Ed_otv->isVisible());
    QCOMPARE(form.Ed_otv->text(), QStringLiteral("1,00"));
    QCOMPARE(form.Lbl_otv->text(), kRight);
    QCOMPARE(verdictColor(form), kGreen);

    // The reset hides the answer, keeping its text, and leaves the student's answer alone.
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Button6->text(), kCheck);
    QVERIFY(!form.Ed_otv->isVisible());
    QCOMPARE(form.Ed_otv->text(), QStringLiteral("1,00"));
    QVERIFY(form.Lbl_otv->text().isEmpty());
    QCOMPARE(form.Ed_res->text(), QStringLiteral("1,005"));

    // The next check compares against the indices as last drawn.
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Ed_otv->text(), QStringLiteral("1,15"));
    QCOMPARE(form.Lbl_otv->text(), kWrong);
    QCOMPARE(verdictColor(form), kRed);
    form.Ed_res->selectAll();
    QTest::keyClicks(form.Ed_res, "1.15");
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Lbl_otv->text(), kRight);
    QVERIFY(m_window->errors.isEmpty());
}

void WorksheetTest::zeroIndexFailsTheCheckAfterTheButtonTurned_data() {
    QTest::addColumn<QString>("n2");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("n1 zero") << "1,00" << "Floating point division by zero.";
    QTest::newRow("both zero") << "0" << "Invalid floating point operation.";
    // clang-format on
}

void WorksheetTest::zeroIndexFailsTheCheckAfterTheButtonTurned() {
    QFETCH(QString, n2);
    QFETCH(QString, error);

    TForm1& form = m_window->form;
    QVERIFY(m_window->errors.isEmpty());
    // Each error with what the window showed when it came.
    struct Report {
        QString text;
        QString checkButtonText;
        bool answerShown;
    };
    QList<Report> reports;
    form.errorGuard().setReporter([&](const QString&, const QString& text) {
        reports.append({text, form.Button6->text(), form.Ed_otv->isVisible()});
    });
    QTest::keyClicks(form.Ed_res, "1,00");
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Lbl_otv->text(), QString());

    form.Ed_n1->selectAll();
    QTest::keyClick(form.Ed_n1, '0');
    QCOMPARE(form.Ed_n1->text(), QStringLiteral("0"));
    form.Ed_n2->setText(n2);
    form.RB2->click();
    QCOMPARE(reports.size(), 1); // the redraw divides too
    reports.clear();

    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].text, error);
    QCOMPARE(reports[0].checkButtonText, kReset);
    QVERIFY(reports[0].answerShown);
    QCOMPARE(form.Button6->text(), kReset);
    QVERIFY(form.Ed_otv->isVisible());
    QCOMPARE(form.Ed_otv->text(), QStringLiteral("1,00"));
    QVERIFY(form.Lbl_otv->text().isEmpty());

    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(form.Button6->text(), kCheck);
    QVERIFY(!form.Ed_otv->isVisible());
    QVERIFY(form.Lbl_otv->text().isEmpty());
}

QTEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
