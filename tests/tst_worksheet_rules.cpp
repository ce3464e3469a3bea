// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's rules on their own: which typed character gets into a field, the expected
// answer n2 / n1 and the verdict on the student's answer.
#include "experiment/program_errors.h"
#include "worksheet/answer_check.h"
#include "worksheet/entry_filter.h"

#include <QTest>

class WorksheetRulesTest : public QObject {
    Q_OBJECT

private slots:
    void filterTypedCharacter_data();
    void filterTypedCharacter();
    void expectedAnswer_data();
    void expectedAnswer();
    void expectedAnswerOfAZeroIndexFails();
    void judgeAnswer_data();
    void judgeAnswer();
};

void WorksheetRulesTest::filterTypedCharacter_data() {
    QTest::addColumn<uint>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimalSign");
    QTest::addColumn<uint>("result"); // 0: dropped

    // clang-format off
    QTest::newRow("digit 0")                  << uint(U'0') << ""    << QChar(u',') << uint(U'0');
    QTest::newRow("digit 9")                  << uint(U'9') << "1,5" << QChar(u',') << uint(U'9');
    QTest::newRow("backspace")                << 8u         << "1,5" << QChar(u',') << 8u;
    QTest::newRow("comma")                    << uint(U',') << "15"  << QChar(u',') << uint(U',');
    QTest::newRow("full stop becomes a comma") << uint(U'.') << "15" << QChar(u',') << uint(U',');
    QTest::newRow("comma after a comma")      << uint(U',') << "1,5" << QChar(u',') << 0u;
    QTest::newRow("full stop after a comma")  << uint(U'.') << ","   << QChar(u',') << 0u;
    QTest::newRow("a full stop does not block") << uint(U'.') << "1.5" << QChar(u',') << uint(U',');
    QTest::newRow("minus")                    << uint(U'-') << ""    << QChar(u',') << 0u;
    QTest::newRow("plus")                     << uint(U'+') << ""    << QChar(u',') << 0u;
    QTest::newRow("space")                    << uint(U' ') << "1"   << QChar(u',') << 0u;
    QTest::newRow("letter e")                 << uint(U'e') << "1"   << QChar(u',') << 0u;
    QTest::newRow("Cyrillic letter")          << uint(U'ж') << ""    << QChar(u',') << 0u;
    QTest::newRow("Ctrl+A")                   << 1u         << "1"   << QChar(u',') << 0u;
    QTest::newRow("Enter")                    << 13u        << "1"   << QChar(u',') << 0u;
    QTest::newRow("Escape")                   << 27u        << "1"   << QChar(u',') << 0u;
    QTest::newRow("Ctrl+Backspace")           << 127u       << "1"   << QChar(u',') << 0u;
    QTest::newRow("NUL")                      << 0u         << ""    << QChar(u',') << 0u;
    // What Chinese and Japanese input methods type for the digit and separator keys.
    QTest::newRow("full-width digit")         << uint(U'５') << ""   << QChar(u',') << uint(U'5');
    QTest::newRow("full-width zero")          << uint(U'０') << "1"  << QChar(u',') << uint(U'0');
    QTest::newRow("ideographic full stop")    << uint(U'。') << "1"  << QChar(u',') << uint(U',');
    QTest::newRow("full-width full stop")     << uint(U'．') << "1"  << QChar(u',') << uint(U',');
    QTest::newRow("full-width comma")         << uint(U'，') << "1"  << QChar(u',') << uint(U',');
    QTest::newRow("ideographic after a comma") << uint(U'。') << "1,5" << QChar(u',') << 0u;
    QTest::newRow("ideographic comma")        << uint(U'、') << "1"  << QChar(u',') << 0u;
    QTest::newRow("Arabic-Indic digit")       << 0x0665u    << ""    << QChar(u',') << 0u;
    QTest::newRow("mathematical digit one")   << 0x1D7D9u   << ""    << QChar(u',') << 0u;
    QTest::newRow("emoji")                    << 0x1F600u   << ""    << QChar(u',') << 0u;
    QTest::newRow("digit plus a plane")       << 0x10035u   << ""    << QChar(u',') << 0u;
    // Where the decimal sign is the point, both separators become the point, and only a point
    // already in the text blocks another.
    QTest::newRow("point: full stop")         << uint(U'.') << "15"  << QChar(u'.') << uint(U'.');
    QTest::newRow("point: comma becomes it")  << uint(U',') << "15"  << QChar(u'.') << uint(U'.');
    QTest::newRow("point: comma after a point") << uint(U',') << "1.5" << QChar(u'.') << 0u;
    QTest::newRow("point: full stop after one") << uint(U'.') << "."  << QChar(u'.') << 0u;
    QTest::newRow("point: a comma does not block") << uint(U'.') << "1,5" << QChar(u'.') << uint(U'.');
    QTest::newRow("point: digit")             << uint(U'7') << "1.5" << QChar(u'.') << uint(U'7');
    QTest::newRow("point: ideographic full stop") << uint(U'。') << "1" << QChar(u'.') << uint(U'.');
    QTest::newRow("point: full-width comma")  << uint(U'，') << "1"  << QChar(u'.') << uint(U'.');
    QTest::newRow("point: full-width after a point") << uint(U'．') << "1.5" << QChar(u'.') << 0u;
    // clang-format on
}

void WorksheetRulesTest::filterTypedCharacter() {
    QFETCH(uint, typed);
    QFETCH(QString, text);
    QFETCH(QChar, decimalSign);
    QFETCH(uint, result);
    QCOMPARE(uint(::filterTypedCharacter(char32_t(typed), text, decimalSign)), result);
}

void WorksheetRulesTest::expectedAnswer_data() {
    QTest::addColumn<double>("n1");
    QTest::addColumn<double>("n2");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("equal")               << 1.0  << 1.0  << "1,00";
    QTest::newRow("1,50 / 1,00")         << 1.0  << 1.5  << "1,50";
    QTest::newRow("below one")           << 1.5  << 1.0  << "0,67";
    // Decided by the extended quotient of the two doubles, not by a rounded one.
    QTest::newRow("1,80 / 1,60 below the tie") << 1.6 << 1.8 << "1,12";
    QTest::newRow("2,25 / 2,00 exact tie")     << 2.0 << 2.25 << "1,13";
    QTest::newRow("2,19 / 1,20 above the tie") << 1.2 << 2.19 << "1,83";
    QTest::newRow("2,01 / 2,00 below the tie") << 2.0 << 2.01 << "1,00";
    QTest::newRow("1,74 / 2,40")         << 2.4  << 1.74 << "0,73";
    QTest::newRow("1,00 / 1,60")         << 1.6  << 1.0  << "0,62";
    QTest::newRow("stops of the sliders") << 2.5 << 1.0  << "0,40";
    QTest::newRow("stops the other way") << 1.0  << 2.5  << "2,50";
    // clang-format on
}

void WorksheetRulesTest::expectedAnswer() {
    QFETCH(double, n1);
    QFETCH(double, n2);
    QFETCH(QString, expected);
    QCOMPARE(::expectedAnswer(n1, n2), expected);
    QCOMPARE(::expectedAnswer(n1, n2, u'.'), QString(expected).replace(u',', u'.'));
}

void WorksheetRulesTest::expectedAnswerOfAZeroIndexFails() {
    QVERIFY_THROWS_EXCEPTION(ZeroDivideError, ::expectedAnswer(0, 1.5));
    QVERIFY_THROWS_EXCEPTION(InvalidOperationError, ::expectedAnswer(0, 0));
}

void WorksheetRulesTest::judgeAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");

    // clang-format off
    QTest::newRow("the same text")     << "1,00"  << "1,00" << true;
    QTest::newRow("below one")         << "0,67"  << "0,67" << true;
    QTest::newRow("no decimals")       << "1"     << "1,00" << false;
    QTest::newRow("one decimal")       << "1,0"   << "1,00" << false;
    QTest::newRow("empty")             << ""      << "1,00" << false;
    QTest::newRow("no leading zero")   << ",67"   << "0,67" << false;
    QTest::newRow("a leading zero more") << "01,50" << "1,50" << false;
    QTest::newRow("full stop")         << "1.50"  << "1,50" << false;
    QTest::newRow("leading space")     << " 1,50" << "1,50" << false;
    QTest::newRow("trailing space")    << "1,50 " << "1,50" << false;
    QTest::newRow("a digit off")       << "1,51"  << "1,50" << false;
    // clang-format on
}

// Nothing is parsed, trimmed or made uniform: right is the same text, character for character.
void WorksheetRulesTest::judgeAnswer() {
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    const Verdict verdict = ::judgeAnswer(answer, expected);
    QCOMPARE(verdict.text, right ? QStringLiteral("верно!") : QStringLiteral("неверно!"));
    const Rgb green{0, 128, 0};
    const Rgb red{255, 0, 0};
    QVERIFY(verdict.color == (right ? green : red));
    QCOMPARE(verdict.right, right);
}

QTEST_APPLESS_MAIN(WorksheetRulesTest)
#include "tst_worksheet_rules.moc"
