// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks: their codes read back as the task they were made of, a mistyped code refused with its
// reason, the students' identities made uniform, and each student's unknown medium: the same for
// the same student, on the index slider's grid within the task's range, and as varied across a
// class as picks at random from the range's positions would be.
#include "experiment/ray_diagram.h"
#include "experiment/slider.h"
#include "worksheet/task.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(Task)
Q_DECLARE_METATYPE(TaskError)
Q_DECLARE_METATYPE(IdentityKind)

class TaskTest : public QObject {
    Q_OBJECT

private slots:
    void codesReadBackAsTheirTask_data();
    void codesReadBackAsTheirTask();
    void typedCodesAreRead_data();
    void typedCodesAreRead();
    void everySlipOfOneCharacterIsRefused();
    void settingsAreChecked_data();
    void settingsAreChecked();
    void identitiesAreMadeUniform_data();
    void identitiesAreMadeUniform();
    void mediaStayTheSame_data();
    void mediaStayTheSame();
    void mediaLieOnTheSlidersGridInTheRange();
    void classesGetVariedMedia();
};

namespace {

Task task(UnknownMedium unknown, int low, int high, int measurements, int separation, int number) {
    return {unknown, low, high, measurements, separation, static_cast<std::uint16_t>(number)};
}

// A class as a school's list has it, in Russian and in Latin letters.
const QStringList kClassList{
    "Абрамова Дарья", "Белов Артём",       "Васильева Полина", "Гусев Кирилл",
    "Давыдова Алиса", "Егоров Матвей",     "Жукова Варвара",   "Зайцев Никита",
    "Иванов Иван",    "Иванова Мария",     "Ковалёв Тимофей",  "Лебедева София",
    "Морозов Даниил", "Никитина Ева",      "Орлов Максим",     "Павлова Анна",
    "Романов Лев",    "Смирнова Виктория", "Тарасов Егор",     "Фёдорова Ксения",
    "Karimov Jasur",  "Rahimova Madina",   "Toshmatov Bobur",  "Yusupova Dilnoza",
    "Müller Jonas",   "Schmidt Lea",       "Dupont Camille",   "García Lucía",
    "Silva João",     "Nurlanov Arman",
};

// How many of the class's students get a medium no one else in it has, and how many different
// media they get.
int distinctMedia(const Task& t, const QStringList& names) {
    QSet<int> lefts;
    for (const QString& name : names)
        lefts.insert(unknownIndexLeft(t, *studentIdentity(name, IdentityKind::Name)));
    return static_cast<int>(lefts.size());
}

} // namespace

void TaskTest::codesReadBackAsTheirTask_data() {
    QTest::addColumn<Task>("task");
    QTest::newRow("the defaults") << Task{};
    QTest::newRow("the upper medium") << task(UnknownMedium::Upper, 130, 240, 3, 10, 777);
    QTest::newRow("the whole slider") << task(UnknownMedium::Lower, 100, 250, 1, 5, 65535);
    QTest::newRow("the last range") << task(UnknownMedium::Upper, 249, 250, 9, 10, 1);
    QTest::newRow("the first range") << task(UnknownMedium::Lower, 100, 101, 5, 20, 40000);
    QTest::newRow("nine at 10 degrees") << task(UnknownMedium::Lower, 133, 200, 9, 10, 12345);
    QTest::newRow("five at 20 degrees") << task(UnknownMedium::Upper, 150, 151, 5, 20, 0);
}

void TaskTest::codesReadBackAsTheirTask() {
    QFETCH(Task, task);
    QCOMPARE(taskError(task), TaskError::None);
    const QString code = taskCode(task);
    static const QRegularExpression form(
        QStringLiteral("^[%1]{3}-[%1]{3}-[%1]{3}$").arg(kTaskAlphabet));
    QVERIFY2(form.match(code).hasMatch(), qPrintable(code));
    const TaskCodeReading reading = readTaskCode(code);
    QCOMPARE(reading.error, TaskError::None);
    QVERIFY(reading.task == task);
    // Another task number, the same settings: another code, hardly a character in common.
    Task other = task;
    other.number = static_cast<std::uint16_t>(task.number ^ 0x5A5A);
    const QString otherCode = taskCode(other);
    int same = 0;
    for (qsizetype i = 0; i < code.size(); ++i)
        same += code[i] == otherCode[i] && code[i] != u'-' ? 1 : 0;
    QVERIFY2(same <= 3, qPrintable(code + u' ' + otherCode));
}

void TaskTest::typedCodesAreRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TaskError>("error");
    QTest::addColumn<QString>("wrongCharacter");
    // The defaults with task number 0.
    QTest::newRow("as printed") << "Y6Y-6XM-RE4" << TaskError::None << "";
    QTest::newRow("lower case, no dashes") << "y6y6xmre4" << TaskError::None << "";
    QTest::newRow("spaces and dashes anywhere") << " Y6 Y–6XM — R E4 " << TaskError::None << "";
    QTest::newRow("Cyrillic look-alikes") << "У6У-6ХМ-RЕ4" << TaskError::None << "";
    QTest::newRow("a zero") << "Y6Y-6XM-RE0" << TaskError::WrongCharacter << "0";
    QTest::newRow("an O") << "Y6Y-6XM-OE4" << TaskError::WrongCharacter << "O";
    QTest::newRow("an l") << "Y6Y-6Xl-RE4" << TaskError::WrongCharacter << "l";
    QTest::newRow("an S for a 5") << "S6Y-6XM-RE4" << TaskError::WrongCharacter << "S";
    QTest::newRow("a Cyrillic letter of no look")
        << "Y6Y-6XЖ-RE4" << TaskError::WrongCharacter << "Ж";
    QTest::newRow("a character short") << "Y6Y-6XM-RE" << TaskError::WrongLength << "";
    QTest::newRow("a character more") << "Y6Y-6XM-RE4-A" << TaskError::WrongLength << "";
    QTest::newRow("empty") << "" << TaskError::WrongLength << "";
    QTest::newRow("one mistyped") << "Y6Y-6XN-RE4" << TaskError::FailedCheck << "";
    QTest::newRow("two swapped") << "Y6Y-X6M-RE4" << TaskError::FailedCheck << "";
    QTest::newRow("the check swapped in") << "Y6Y-6XM-R4E" << TaskError::FailedCheck << "";
    // Codes whose check fits but whose number no task has.
    QTest::newRow("a number kept for later") << "YY4-793-5C5" << TaskError::NotATask << "";
    QTest::newRow("nine at 20 degrees") << "R9J-3TA-XF6" << TaskError::ImpossibleCount << "";
}

void TaskTest::typedCodesAreRead() {
    QFETCH(QString, text);
    QFETCH(TaskError, error);
    QFETCH(QString, wrongCharacter);
    const TaskCodeReading reading = readTaskCode(text);
    QCOMPARE(reading.error, error);
    QCOMPARE(reading.task.has_value(), error == TaskError::None);
    if (reading.task)
        QVERIFY(*reading.task == Task{});
    QCOMPARE(QString(reading.wrongCharacter).remove(QChar()), wrongCharacter);
}

// Each character changed to each other one of the alphabet, and each two neighbours swapped: no
// such slip reads as a task.
void TaskTest::everySlipOfOneCharacterIsRefused() {
    for (const Task& t : {Task{}, task(UnknownMedium::Upper, 101, 249, 7, 10, 31337)}) {
        const QString code = taskCode(t).remove(u'-');
        for (qsizetype i = 0; i < code.size(); ++i) {
            for (const QChar c : kTaskAlphabet) {
                if (c == code[i])
                    continue;
                QString slip = code;
                slip[i] = c;
                QCOMPARE(readTaskCode(slip).error, TaskError::FailedCheck);
            }
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                QString swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                QCOMPARE(readTaskCode(swapped).error, TaskError::FailedCheck);
            }
        }
    }
}

void TaskTest::settingsAreChecked_data() {
    QTest::addColumn<Task>("task");
    QTest::addColumn<TaskError>("error");
    const auto lower = UnknownMedium::Lower;
    QTest::newRow("the defaults") << Task{} << TaskError::None;
    QTest::newRow("below the slider")
        << task(lower, 99, 240, 3, 10, 0) << TaskError::RangeOutsideSlider;
    QTest::newRow("above the slider")
        << task(lower, 130, 251, 3, 10, 0) << TaskError::RangeOutsideSlider;
    QTest::newRow("one value") << task(lower, 150, 150, 3, 10, 0) << TaskError::EmptyRange;
    QTest::newRow("upside down") << task(lower, 240, 130, 3, 10, 0) << TaskError::EmptyRange;
    QTest::newRow("no measurement")
        << task(lower, 130, 240, 0, 10, 0) << TaskError::ImpossibleCount;
    QTest::newRow("ten measurements")
        << task(lower, 130, 240, 10, 5, 0) << TaskError::ImpossibleCount;
    QTest::newRow("nine at 10 degrees fit") << task(lower, 130, 240, 9, 10, 0) << TaskError::None;
    QTest::newRow("six at 20 degrees do not")
        << task(lower, 130, 240, 6, 20, 0) << TaskError::ImpossibleCount;
    QTest::newRow("a separation not offered")
        << task(lower, 130, 240, 3, 12, 0) << TaskError::WrongSeparation;
}

void TaskTest::settingsAreChecked() {
    QFETCH(Task, task);
    QFETCH(TaskError, error);
    QCOMPARE(taskError(task), error);
}

void TaskTest::identitiesAreMadeUniform_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<IdentityKind>("kind");
    QTest::addColumn<QString>("identity"); // empty: none
    const auto name = IdentityKind::Name;
    const auto platform = IdentityKind::PlatformId;
    QTest::newRow("blanks and case") << "  Иванов   Иван " << name << "иванов иван";
    QTest::newRow("tabs and no-break spaces") << "Иванов\t\u00a0Иван" << name << "иванов иван";
    QTest::newRow("ё as е") << "ФЁДОРОВА Ксения" << name << "федорова ксения";
    QTest::newRow("ё composed of е and a diaeresis")
        << "Фе\u0308дорова Ксения" << name << "федорова ксения";
    QTest::newRow("full-width letters") << "Ｋａｒｉｍｏｖ Jasur" << name << "karimov jasur";
    QTest::newRow("a tab alone") << "Иванов\tИван" << name << "иванов иван";
    QTest::newRow("a soft hyphen and a zero-width space")
        << "Ива\u00adнов \u200b Иван" << name << "иванов иван";
    QTest::newRow("Latin diacritics stay") << "Müller Jonas" << name << "müller jonas";
    QTest::newRow("only blanks") << " \t " << name << "";
    QTest::newRow("255 characters") << QString(255, u'я') << name << QString(255, u'я');
    QTest::newRow("256 characters") << QString(256, u'я') << name << "";
    QTest::newRow("a platform's identity as it is") << "AbC 12 " << platform << "AbC 12 ";
    QTest::newRow("an empty platform identity") << "" << platform << "";
}

void TaskTest::identitiesAreMadeUniform() {
    QFETCH(QString, text);
    QFETCH(IdentityKind, kind);
    QFETCH(QString, identity);
    QCOMPARE(studentIdentity(text, kind).value_or(QString()), identity);
}

// The media a teacher's key lists must not change with a new version of the lab: these are what
// the first one drew.
void TaskTest::mediaStayTheSame_data() {
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("index");
    QTest::newRow("Иванов Иван") << Task{} << "иванов иван"
                                 << "1,82";
    QTest::newRow("Karimov Jasur") << Task{} << "karimov jasur"
                                   << "1,30";
    QTest::newRow("another task number")
        << task(UnknownMedium::Lower, 130, 240, 3, 10, 1) << "иванов иван"
        << "1,815";
    QTest::newRow("the upper medium")
        << task(UnknownMedium::Upper, 130, 240, 3, 10, 0) << "иванов иван"
        << "1,87";
    QTest::newRow("a platform's identity") << Task{} << "u2041"
                                           << "1,93";
}

void TaskTest::mediaStayTheSame() {
    QFETCH(Task, task);
    QFETCH(QString, identity);
    QFETCH(QString, index);
    QCOMPARE(exactIndexText(unknownIndexLeft(task, identity)), index);
}

// Every student's index is one the slider's thumb can stand at, within the task's range, and
// every position of the range is drawn for some student.
void TaskTest::mediaLieOnTheSlidersGridInTheRange() {
    for (const Task& t : {Task{}, task(UnknownMedium::Upper, 100, 250, 3, 10, 9),
                          task(UnknownMedium::Lower, 149, 151, 3, 10, 5)}) {
        QSet<int> lefts;
        for (int i = 0; i < 20000; ++i) {
            const int left = unknownIndexLeft(t, QStringLiteral("ученик %1").arg(i));
            QVERIFY(left >= kIndexSlider.minLeft && left <= kIndexSlider.maxLeft);
            const double index = indexValue(left);
            QVERIFY2(index >= t.low / 100.0 - 1e-12 && index <= t.high / 100.0 + 1e-12,
                     qPrintable(exactIndexText(left)));
            lefts.insert(left);
        }
        QCOMPARE(lefts.size(), unknownPositions(t));
    }
    QCOMPARE(unknownPositions(Task{}), 221);
}

// A pure function of the task and the student cannot promise a class different media; it can be
// as varied as picks at random. 30 picks from the default range's 221 positions give 28.11
// different ones on average, and 28 or more in 71.1 % of classes (111 two-decimal values would
// give 26.39, and 25.2 %). Measured on a fixed class list over many task numbers, and on
// generated classes under one task.
void TaskTest::classesGetVariedMedia() {
    constexpr int kTasks = 2000;
    int total = 0;
    int atLeast28 = 0;
    int fewest = 30;
    for (int number = 0; number < kTasks; ++number) {
        const int distinct =
            distinctMedia(task(UnknownMedium::Lower, 130, 240, 3, 10, number), kClassList);
        total += distinct;
        atLeast28 += distinct >= 28 ? 1 : 0;
        fewest = std::min(fewest, distinct);
    }
    const double listMean = double(total) / kTasks;
    const double listShare = double(atLeast28) / kTasks;
    qInfo("The class list under %d task numbers: %.3f different media on average, 28 or more in "
          "%.1f %% of them, %d at the fewest; with task number 0: %d",
          kTasks, listMean, 100 * listShare, fewest, distinctMedia(Task{}, kClassList));
    QVERIFY2(std::abs(listMean - 28.11) < 0.15, qPrintable(QString::number(listMean)));
    // The class under the default task as a new one has it, number 0.
    QVERIFY(distinctMedia(Task{}, kClassList) >= 28);
    QVERIFY2(std::abs(listShare - 0.711) < 0.05, qPrintable(QString::number(listShare)));

    const QStringList surnames{"Смирнов", "Кузнецов", "Попов",  "Соколов",  "Лебедев",
                               "Новиков", "Морозов",  "Волков", "Алексеев", "Kim",
                               "Aliyev",  "Schulz",   "Martin", "Costa",    "Ermekov"};
    const QStringList givenNames{"Анна",  "Иван",  "Олег",  "Мария", "Дина",   "Лев",
                                 "Aigul", "Timur", "Sofia", "Paul",  "Carmen", "Ana"};
    constexpr int kClasses = 2000;
    total = 0;
    atLeast28 = 0;
    int sameN21 = 0;
    for (int c = 0; c < kClasses; ++c) {
        QStringList names;
        for (int s = 0; s < 30; ++s) {
            const int k = c * 30 + s;
            names.append(QStringLiteral("%1 %2 %3")
                             .arg(surnames[k % surnames.size()],
                                  givenNames[(k / surnames.size()) % givenNames.size()])
                             .arg(k));
        }
        const int distinct = distinctMedia(Task{}, names);
        total += distinct;
        atLeast28 += distinct >= 28 ? 1 : 0;
        QSet<double> ratios;
        for (const QString& name : names)
            ratios.insert(shownRatio(1.0, indexValue(unknownIndexLeft(Task{}, name.toLower()))));
        sameN21 += 30 - static_cast<int>(ratios.size());
    }
    const double generatedMean = double(total) / kClasses;
    const double generatedShare = double(atLeast28) / kClasses;
    qInfo("%d generated classes of 30: %.3f different media on average, 28 or more in %.1f %% of "
          "them; %.3f different n21 with the known medium at 1,00",
          kClasses, generatedMean, 100 * generatedShare, 30 - double(sameN21) / kClasses);
    QVERIFY2(std::abs(generatedMean - 28.11) < 0.15, qPrintable(QString::number(generatedMean)));
    QVERIFY2(std::abs(generatedShare - 0.711) < 0.05, qPrintable(QString::number(generatedShare)));
}

QTEST_GUILESS_MAIN(TaskTest)
#include "tst_task.moc"
