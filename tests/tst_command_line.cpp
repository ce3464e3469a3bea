// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options: --version and --help are answered on standard output, with exit
// code 0 and no window; --language chooses the window's language, and one the lab does not speak
// is refused on standard error with exit code 2; a teacher's task starts the lab in it, and the
// teacher's side prints a new task or a student's key; Qt's own options pass to Qt, and any
// other argument is refused with the usage.
#include "experiment/slider.h"
#include "shell/command_line.h"
#include "shell/language_choice.h"
#include "worksheet/answer_check.h"
#include "worksheet/task.h"
#include "worksheet/task_progress.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(Task)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersVersionAndHelpOnly_data();
    void answersVersionAndHelpOnly();
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void helpAndErrorsSpeakTheLanguage_data();
    void helpAndErrorsSpeakTheLanguage();
    void helpSpeaksEveryLanguage();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();
    void startsInATask_data();
    void startsInATask();
    void makesNewTasks_data();
    void makesNewTasks();
    void printsAStudentsKey_data();
    void printsAStudentsKey();
    void keyIsTheMediumTheTaskDraws_data();
    void keyIsTheMediumTheTaskDraws();
    void programPrintsTheAnswerAndEnds_data();
    void programPrintsTheAnswerAndEnds();
};

namespace {

// Whatever the machine's own languages, those of the table's rows.
const QStringList kRussianDesktop{QStringLiteral("ru-RU"), QStringLiteral("ru")};

// The rows of language_tags.txt, the tags and the language chosen for them, which the web page's
// checks read too: one row of the table per line.
void addSharedTagRows() {
    QFile file(QStringLiteral(":/language_tags.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression comment(QStringLiteral("#.*"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(comment).trimmed();
        if (line.isEmpty())
            continue;
        QStringList tags = line.split(blanks);
        QVERIFY2(tags.size() >= 2, qPrintable(line));
        const QString chosen = tags.takeLast();
        QTest::addRow("tags %s", qPrintable(tags.join(u' '))) << tags << "-" << chosen;
    }
}

// Empty where nothing is expected, else starting as expected.
bool startsAsExpected(const QString& text, const QString& expectedStart) {
    return expectedStart.isEmpty() ? text.isEmpty() : text.startsWith(expectedStart);
}

} // namespace

void CommandLineTest::answersVersionAndHelpOnly_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answerStart");
    const QString version = QStringLiteral("refraction " LAB_VERSION "\n");
    const QString usage = QStringLiteral("Использование: refraction");
    QTest::newRow("no arguments") << QStringList{"refraction"} << QString();
    QTest::newRow("version") << QStringList{"refraction", "--version"} << version;
    QTest::newRow("help") << QStringList{"refraction", "--help"} << usage;
    QTest::newRow("short help") << QStringList{"refraction", "-h"} << usage;
    QTest::newRow("after a Qt option")
        << QStringList{"refraction", "-platform", "xcb", "--version"} << version;
    QTest::newRow("Qt's options") << QStringList{"refraction", "-platform", "xcb",
                                                 "-style",     "fusion",    "-reverse"}
                                  << QString();
    QTest::newRow("Qt's other options") << QStringList{"refraction",
                                                       "--platform",
                                                       "offscreen",
                                                       "-style=fusion",
                                                       "-qwindowgeometry",
                                                       "640x480+0+0",
                                                       "-display",
                                                       ":0",
                                                       "-geometry",
                                                       "10x10",
                                                       "-session",
                                                       "s1",
                                                       "-stylesheet",
                                                       "lab.qss",
                                                       "-qmljsdebugger=port:1234",
                                                       "-widgetcount",
                                                       "-platformtheme",
                                                       "gtk3"}
                                        << QString();
    QTest::newRow("the web page's options")
        << QStringList{"refraction", "--language", "ru", "--resume", "{\"angle\": \"1,0\"}"}
        << QString();
    QTest::newRow("a Qt option's value is not read")
        << QStringList{"refraction", "-platform", "--version"} << QString();
    QTest::newRow("the program's own name") << QStringList{"--help"} << QString();
    QTest::newRow("a language and help")
        << QStringList{"refraction", "--language", "ru", "--help"} << usage;
    QTest::newRow("a language alone") << QStringList{"refraction", "--language=ru"} << QString();
}

void CommandLineTest::answersVersionAndHelpOnly() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, answerStart);
    const CommandLineReply reply = readCommandLine(arguments, kRussianDesktop);
    QVERIFY(reply.error.isEmpty());
    QVERIFY2(startsAsExpected(reply.answer, answerStart), qPrintable(reply.answer));
}

// The interface languages come as QLocale::uiLanguages() lists them, most wanted first.
void CommandLineTest::choosesTheLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("option"); // "-" for no --language
    QTest::addColumn<QString>("chosen"); // empty: refused
    for (const char* code : kLanguages) {
        QTest::addRow("desktop in %s", code) << QStringList{code} << "-" << code;
        QTest::addRow("--language %s", code) << kRussianDesktop << code << code;
    }
    addSharedTagRows();
    QTest::newRow("a region") << QStringList{"de-AT", "de-Latn-AT"} << "-"
                              << "de";
    QTest::newRow("Brazil") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "-"
                            << "pt";
    QTest::newRow("Uzbek in Latin letters") << QStringList{"uz-Latn-UZ"} << "-"
                                            << "uz";
    QTest::newRow("Uzbek in Cyrillic letters") << QStringList{"uz-Cyrl-UZ"} << "-"
                                               << "ru";
    QTest::newRow("an unshipped language") << QStringList{"ja", "ja-JP"} << "-"
                                           << "ru";
    QTest::newRow("the next one is shipped") << QStringList{"ja", "fr-CA", "en"} << "-"
                                             << "fr";
    QTest::newRow("the C locale") << QStringList{"C"} << "-"
                                  << "ru";
    QTest::newRow("no languages") << QStringList{} << "-"
                                  << "ru";
    QTest::newRow("the option before the desktop") << QStringList{"de"} << "kk"
                                                   << "kk";
    QTest::newRow("a region in the option") << QStringList{"de"} << "de_AT"
                                            << "de";
    QTest::newRow("Brazil in the option") << QStringList{"de"} << "pt-BR"
                                          << "pt";
    QTest::newRow("another script in the option") << QStringList{"de"} << "kk-Latn"
                                                  << "";
    QTest::newRow("Uzbek in Cyrillic in the option") << QStringList{"de"} << "uz-Cyrl"
                                                     << "";
    QTest::newRow("an unshipped option") << QStringList{"de"} << "ja"
                                         << "";
    QTest::newRow("an unknown code") << QStringList{"de"} << "xx"
                                     << "";
    QTest::newRow("an empty option") << QStringList{"de"} << ""
                                     << "";
}

void CommandLineTest::choosesTheLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, option);
    QFETCH(QString, chosen);
    const std::optional<QString> language =
        chooseLanguage(uiLanguages, option == u"-" ? std::nullopt : std::optional(option));
    QCOMPARE(language.value_or(QString()), chosen);
}

// The help and the refusals are in the language the window would have had; a refused language
// names every language the lab speaks.
void CommandLineTest::helpAndErrorsSpeakTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("answerStart");
    QTest::addColumn<QString>("errorStart");
    const QStringList german{"de-DE", "de"};
    QTest::newRow("help in English")
        << QStringList{"refraction", "--language", "en", "-h"} << kRussianDesktop << "en"
        << "Usage: refraction"
        << "";
    QTest::newRow("help as the desktop") << QStringList{"refraction", "--help"} << german << "de"
                                         << "Aufruf: refraction"
                                         << "";
    QTest::newRow("help in Kazakh")
        << QStringList{"refraction", "--language=kk", "--help"} << german << "kk"
        << "Қолданылуы: refraction"
        << "";
    QTest::newRow("help as a Chinese desktop")
        << QStringList{"refraction", "--help"} << QStringList{"zh-Hans-CN", "zh-CN", "zh"}
        << "zh_CN"
        << "用法：refraction"
        << "";
    QTest::newRow("the last option counts")
        << QStringList{"refraction", "--language", "ja", "--language", "uk", "--help"} << german
        << "uk"
        << "Використання: refraction"
        << "";
    QTest::newRow("unknown, on a Russian desktop")
        << QStringList{"refraction", "--language", "ja"} << kRussianDesktop << "ru"
        << ""
        << QStringLiteral("refraction: языка «ja» в лабораторной работе нет; есть %1\n")
               .arg(languageCodes());
    QTest::newRow("unknown, on a German desktop")
        << QStringList{"refraction", "--language=xx", "--help"} << german << "de"
        << ""
        << "refraction: Die Sprache „xx“ gibt es im Schülerversuch nicht";
    QTest::newRow("no code") << QStringList{"refraction", "--language"} << kRussianDesktop << "ru"
                             << ""
                             << QStringLiteral("refraction: после --language нужен код языка: %1\n")
                                    .arg(languageCodes());
}

void CommandLineTest::helpAndErrorsSpeakTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, answerStart);
    QFETCH(QString, errorStart);
    const CommandLineReply reply = readCommandLine(arguments, uiLanguages);
    QCOMPARE(reply.language, language);
    QVERIFY2(startsAsExpected(reply.answer, answerStart), qPrintable(reply.answer));
    QVERIFY2(startsAsExpected(reply.error, errorStart), qPrintable(reply.error));
    if (!reply.answer.isEmpty())
        QVERIFY2(reply.answer.contains(languageCodes()), qPrintable(reply.answer));
}

// Every language has its usage, with the task's options and the default range in its decimal
// sign.
void CommandLineTest::helpSpeaksEveryLanguage() {
    const QString russian =
        readCommandLine({"refraction", "--language", kSourceLanguage, "--help"}, kRussianDesktop)
            .answer;
    for (const char* code : kLanguages) {
        const QString usage =
            readCommandLine({"refraction", "--language", code, "--help"}, kRussianDesktop).answer;
        const QChar sign = decimalSignOf(QString::fromLatin1(code));
        QVERIFY2(usage.contains(u'1' + sign + QStringLiteral("30-2") + sign + QStringLiteral("40")),
                 code);
        QVERIFY2(usage.contains(QLatin1String("--new-task")) &&
                     usage.contains(QLatin1String("--key-id")),
                 code);
        QVERIFY2((usage == russian) == (QLatin1String(code) == kSourceLanguage), code);
    }
}

// What the lab refuses, on standard error: the start of the text in Russian, and the kind --json
// names.
void CommandLineTest::refusesWhatItCannotDo_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("errorStart");
    QTest::addColumn<QString>("kind");
    QTest::newRow("a look-alike") << QStringList{"--versions"}
                                  << "refraction: параметра «--versions» нет\n\nИспользование:"
                                  << "unknown-option";
    QTest::newRow("one dash for two") << QStringList{"-help"} << "refraction: параметра «-help» нет"
                                      << "unknown-option";
    QTest::newRow("a new task, once silently the window")
        << QStringList{"--new", "--task", "Y6Y-6XM-RE4"} << "refraction: параметра «--new» нет"
        << "unknown-option";
    QTest::newRow("a file") << QStringList{"work.txt"} << "refraction: параметра «work.txt» нет"
                            << "unknown-option";
    QTest::newRow("before help") << QStringList{"--help", "--nonsense"}
                                 << "refraction: параметра «--nonsense» нет"
                                 << "unknown-option";
    QTest::newRow("no code") << QStringList{"--task"} << "refraction: после --task нужно значение"
                             << "missing-value";
    QTest::newRow("a key without a task") << QStringList{"--key", "Иванов Иван"}
                                          << "refraction: --key действует только вместе с --task"
                                          << "only-with";
    QTest::newRow("a range without a new task")
        << QStringList{"--task", "Y6Y-6XM-RE4", "--range", "1,30-2,40"}
        << "refraction: --range действует только вместе с --new-task"
        << "only-with";
    QTest::newRow("a mistyped code") << QStringList{"--task", "Y6Y-6XM-RE5"}
                                     << "refraction: «Y6Y-6XM-RE5» — не код задания: он не сходится"
                                     << "failed-check";
    QTest::newRow("a zero in the code")
        << QStringList{"--task=Y6Y-6XM-RE0"}
        << "refraction: «Y6Y-6XM-RE0» — не код задания: знака «0» "
           "в кодах нет, они пишутся знаками 23456789ACDEFHJKMNPRTXY"
        << "wrong-character";
    QTest::newRow("a code too short")
        << QStringList{"--task", "Y6Y-6XM"}
        << "refraction: «Y6Y-6XM» — не код задания: в нём должно быть 9 букв и цифр"
        << "wrong-length";
    QTest::newRow("a code kept for later")
        << QStringList{"--task", "YY4-793-5C5"} << "refraction: «YY4-793-5C5» — не код задания этой"
        << "not-a-task";
    QTest::newRow("a key for nobody") << QStringList{"--task", "Y6Y-6XM-RE4", "--key", " \t"}
                                      << "refraction: после --key нужно имя или идентификатор "
                                         "ученика, не длиннее 255 знаков"
                                      << "no-student";
    QTest::newRow("a student too long") << QStringList{"--student-id", QString(256, u'x')}
                                        << "refraction: после --student-id нужно имя"
                                        << "no-student";
    QTest::newRow("sideways") << QStringList{"--new-task", "--unknown", "left"}
                              << "refraction: после --unknown нужно upper (верхняя среда) или "
                                 "lower (нижняя), а не «left»"
                              << "wrong-value";
    QTest::newRow("a range of one end") << QStringList{"--new-task", "--range", "1,30"}
                                        << "refraction: «1,30» — не диапазон показателей "
                                           "преломления вида 1,30-2,40"
                                        << "wrong-value";
    QTest::newRow("three decimals") << QStringList{"--new-task", "--range", "1,305-2,40"}
                                    << "refraction: «1,305-2,40» — не диапазон"
                                    << "wrong-value";
    QTest::newRow("beyond the slider")
        << QStringList{"--new-task", "--range", "0,90-2,40"}
        << "refraction: диапазон показателей преломления должен лежать на шкале, от 1,00 до 2,50"
        << "range-outside-slider";
    QTest::newRow("upside down") << QStringList{"--new-task", "--range=2.40-1.30"}
                                 << "refraction: в диапазоне показателей преломления начало"
                                 << "empty-range";
    QTest::newRow("a count in words") << QStringList{"--new-task", "--measurements", "three"}
                                      << "refraction: «three» — не целое число для --measurements"
                                      << "wrong-value";
    QTest::newRow("ten measurements") << QStringList{"--new-task", "--measurements", "10"}
                                      << "refraction: измерений может быть от 1 до 9"
                                      << "impossible-count";
    QTest::newRow("six at 20 degrees")
        << QStringList{"--new-task", "--measurements", "6", "--separation", "20"}
        << "refraction: измерений может быть от 1 до 9"
        << "impossible-count";
    QTest::newRow("a separation not offered")
        << QStringList{"--new-task", "--separation", "12"}
        << "refraction: наименьшая разница углов может быть 5°, 10°, 15° или 20°, а не 12°"
        << "wrong-separation";
}

void CommandLineTest::refusesWhatItCannotDo() {
    QFETCH(QStringList, options);
    QFETCH(QString, errorStart);
    QFETCH(QString, kind);
    const CommandLineReply reply =
        readCommandLine(QStringList{"refraction"} + options, kRussianDesktop);
    QVERIFY2(reply.error.startsWith(errorStart), qPrintable(reply.error));
    QVERIFY(reply.answer.isEmpty() && !reply.task);
    // With --json the same refusal is one line of JSON that names its kind.
    const CommandLineReply json =
        readCommandLine(QStringList{"refraction", "--json"} + options, kRussianDesktop);
    QVERIFY(json.error.endsWith(u'\n') && json.error.count(u'\n') == 1);
    const QJsonObject object = QJsonDocument::fromJson(json.error.toUtf8()).object();
    QCOMPARE(object.value(QLatin1String("error")).toString(), kind);
    QCOMPARE(object.value(QLatin1String("message")).toString(), reply.error.trimmed());
}

void CommandLineTest::startsInATask_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("inTask");
    QTest::addColumn<QString>("student");
    QTest::addColumn<bool>("kept"); // the progress handed back is taken
    QTest::newRow("no task") << QStringList{} << false << "" << false;
    QTest::newRow("a task") << QStringList{"--task", "Y6Y-6XM-RE4"} << true << "" << false;
    QTest::newRow("a task as typed") << QStringList{"--task=у6у 6хм rе4"} << true << "" << false;
    QTest::newRow("a task and a student")
        << QStringList{"--task", "Y6Y-6XM-RE4", "--student", "  Иванов  Иван "} << true
        << "иванов иван" << false;
    QTest::newRow("a platform's student")
        << QStringList{"--student", "Петров Пётр", "--task", "Y6Y-6XM-RE4", "--student-id", "AbC"}
        << true << "AbC" << false;
    QTest::newRow("the name given last")
        << QStringList{"--student-id", "AbC", "--student=Петров Пётр"} << false << "петров петр"
        << false;
    const QString kept = QString::fromUtf8(TaskProgress(Task{}, "иванов иван").toJson());
    QTest::newRow("the progress kept") << QStringList{"--task", "Y6Y-6XM-RE4", "--progress", kept}
                                       << true << "иванов иван" << true;
    QTest::newRow("the progress of the student named")
        << QStringList{"--task", "Y6Y-6XM-RE4", "--student", "Иванов Иван", "--progress", kept}
        << true << "иванов иван" << true;
    QTest::newRow("the progress of another student")
        << QStringList{"--task", "Y6Y-6XM-RE4", "--student-id", "u2041", "--progress", kept} << true
        << "u2041" << false;
    QTest::newRow("the progress of another task")
        << QStringList{"--task", "E89-HEY-TFR", "--progress", kept} << true << "" << false;
    QTest::newRow("a progress malformed")
        << QStringList{"--task", "Y6Y-6XM-RE4", "--progress", "{\"version\": 1"} << true << ""
        << false;
}

void CommandLineTest::startsInATask() {
    QFETCH(QStringList, options);
    QFETCH(bool, inTask);
    QFETCH(QString, student);
    QFETCH(bool, kept);
    const CommandLineReply reply =
        readCommandLine(QStringList{"refraction"} + options, kRussianDesktop);
    QVERIFY2(reply.error.isEmpty() && reply.answer.isEmpty(), qPrintable(reply.error));
    QCOMPARE(reply.task.has_value(), inTask);
    if (inTask)
        QVERIFY(reply.task->low == 130 && reply.task->high == 240);
    QCOMPARE(reply.student, student);
    QCOMPARE(reply.progress.has_value(), kept);
}

// A new task's code stands for the settings asked for, whichever way it is printed.
void CommandLineTest::makesNewTasks_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Task>("settings"); // its number is not looked at
    QTest::addColumn<QString>("settingsLine");
    QTest::newRow("the defaults")
        << QStringList{} << "ru" << Task{}
        << "Неизвестна нижняя среда, её показатель преломления — от 1,30 до 2,40.";
    QTest::newRow("all settings, either sign")
        << QStringList{"--unknown",      "upper", "--range",        "1.5–2,1",
                       "--measurements", "5",     "--separation=15"}
        << "en" << Task{UnknownMedium::Upper, 150, 210, 5, 15, 0}
        << "The upper medium is unknown; its refractive index is from 1.50 to 2.10.";
    QTest::newRow("the whole slider")
        << QStringList{"--range", "1-2,5"} << "de" << Task{UnknownMedium::Lower, 100, 250, 3, 10, 0}
        << "Unbekannt ist das untere Medium; seine Brechzahl liegt "
           "zwischen 1,00 und 2,50.";
}

void CommandLineTest::makesNewTasks() {
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    QFETCH(Task, settings);
    QFETCH(QString, settingsLine);
    const QStringList arguments =
        QStringList{"refraction", "--new-task", "--language", language} + options;
    const CommandLineReply text = readCommandLine(arguments, kRussianDesktop);
    QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
    const QStringList lines = text.answer.split(u'\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1], settingsLine);
    const TaskCodeReading fromText = readTaskCode(lines[0].section(u' ', -1));
    QVERIFY2(fromText.task, qPrintable(lines[0]));
    settings.number = fromText.task->number;
    QVERIFY(*fromText.task == settings);

    const CommandLineReply json =
        readCommandLine(arguments + QStringList{"--json"}, kRussianDesktop);
    const QJsonObject object = QJsonDocument::fromJson(json.answer.toUtf8()).object();
    const TaskCodeReading fromJson = readTaskCode(object.value(QLatin1String("code")).toString());
    QVERIFY(fromJson.task);
    settings.number = fromJson.task->number;
    QVERIFY(*fromJson.task == settings);
    QCOMPARE(object.value(QLatin1String("low")).toString(),
             lines[1].section(QLatin1Char(' '), -3, -3));
    QCOMPARE(object.value(QLatin1String("positions")).toInt(), unknownPositions(settings));
}

// The key for a student, with the known medium at its slider's start: the index as the task
// draws it, and n21 as the lab writes it from the 80-bit quotient.
void CommandLineTest::printsAStudentsKey_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("n21");
    QTest::addColumn<QString>("firstLine");
    const QString lower = taskCode(Task{});
    Task upperTask;
    upperTask.unknown = UnknownMedium::Upper;
    const QString upper = taskCode(upperTask);
    QTest::newRow("a name") << QStringList{"--task", lower, "--key", "ИВАНОВ Иван"} << "ru"
                            << "1,82"
                            << "1,82"
                            << "Задание Y6Y-6XM-RE4, ученик «иванов иван».";
    QTest::newRow("a platform's identity")
        << QStringList{"--task", lower, "--key-id", "u2041"} << "en"
        << "1.93"
        << "1.93"
        << "Task Y6Y-6XM-RE4, student ‘u2041’.";
    QTest::newRow("the upper medium")
        << QStringList{"--key=Иванов Иван", "--task", upper} << "ru"
        << "1,87"
        << "0,53" << QStringLiteral("Задание %1, ученик «иванов иван».").arg(upper);
}

void CommandLineTest::printsAStudentsKey() {
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    QFETCH(QString, index);
    QFETCH(QString, n21);
    QFETCH(QString, firstLine);
    const QStringList arguments = QStringList{"refraction", "--language", language} + options;
    const CommandLineReply text = readCommandLine(arguments, kRussianDesktop);
    QVERIFY2(text.error.isEmpty(), qPrintable(text.error));
    const QStringList lines = text.answer.split(u'\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], firstLine);
    QVERIFY2(lines[1].endsWith(QStringLiteral(" = %1.").arg(index)), qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(QStringLiteral(" = %1.").arg(n21)), qPrintable(lines[2]));

    const CommandLineReply json =
        readCommandLine(arguments + QStringList{"--json"}, kRussianDesktop);
    const QJsonObject object = QJsonDocument::fromJson(json.answer.toUtf8()).object();
    QCOMPARE(object.value(QLatin1String("index")).toString(), index);
    QCOMPARE(object.value(QLatin1String("n21")).toString(), n21);
    QCOMPARE(object.value(QLatin1String("knownIndex")).toString(),
             u'1' + decimalSignOf(language) + QStringLiteral("00"));
}

// The teacher's key for a student, as --key and --key-id print it (and the teacher's page shows
// it), is the medium the lab draws for the same student in the task (--task CODE --student NAME,
// or --student-id ID): the same identity, the same unknown index, and the n21 the lab computes
// from the indices it draws with while the known medium's index is 1,00.
void CommandLineTest::keyIsTheMediumTheTaskDraws_data() {
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("who");
    QTest::addColumn<bool>("byName");
    Task upper;
    upper.unknown = UnknownMedium::Upper;
    upper.low = 145;
    upper.high = 195;
    upper.number = 40961;
    const QList<std::pair<const char*, Task>> tasks{{"lower", Task{}}, {"upper", upper}};
    for (const auto& [which, task] : tasks) {
        QTest::addRow("%s: a name in capitals, with ё and blanks", which)
            << task << QStringLiteral("  ЁЛКИНА	Анна  ") << true;
        QTest::addRow("%s: full-width letters and a soft hyphen", which)
            << task << QStringLiteral("Ｍüller Jo­hanna") << true;
        QTest::addRow("%s: Kazakh letters", which)
            << task << QStringLiteral("Әлия Серікқызы") << true;
        QTest::addRow("%s: a platform's identity", which)
            << task << QStringLiteral("User 42") << false;
    }
}

void CommandLineTest::keyIsTheMediumTheTaskDraws() {
    QFETCH(Task, task);
    QFETCH(QString, who);
    QFETCH(bool, byName);
    const QString code = taskCode(task);
    const CommandLineReply key = readCommandLine(
        {"refraction", "--json", "--task", code, byName ? "--key" : "--key-id", who},
        kRussianDesktop);
    QVERIFY2(key.error.isEmpty(), qPrintable(key.error));
    const QJsonObject printed = QJsonDocument::fromJson(key.answer.toUtf8()).object();

    const CommandLineReply started =
        readCommandLine({"refraction", "--task", code, byName ? "--student" : "--student-id", who},
                        kRussianDesktop);
    QVERIFY2(started.answer.isEmpty() && started.error.isEmpty(), qPrintable(started.error));
    QVERIFY(started.task == task);
    const TaskProgress progress(*started.task, started.student);
    const MediumIndices drawn = progress.indices(indexValue(kIndexSlider.minLeft));
    QCOMPARE(printed.value(QLatin1String("student")).toString(), started.student);
    QCOMPARE(printed.value(QLatin1String("index")).toString(),
             exactIndexText(progress.unknownLeft()));
    QCOMPARE(printed.value(QLatin1String("n21")).toString(), expectedAnswer(drawn.n1, drawn.n2));
}

void CommandLineTest::programPrintsTheAnswerAndEnds_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("answerStart");
    QTest::addColumn<QString>("errorStart");
    QTest::newRow("version") << QStringList{"--version"} << 0 << "refraction " LAB_VERSION "\n"
                             << "";
    QTest::newRow("help") << QStringList{"--language", "ru", "--help"} << 0
                          << "Использование: refraction [ПАРАМЕТР…]\n"
                          << "";
    QTest::newRow("help in French") << QStringList{"--language=fr", "--help"} << 0
                                    << "Utilisation\u00a0: refraction [OPTION…]\n"
                                    << "";
    QTest::newRow("a new task") << QStringList{"--language", "ru", "--new-task"} << 0
                                << "Код задания: "
                                << "";
    QTest::newRow("a key as JSON")
        << QStringList{"--task", "Y6Y-6XM-RE4", "--key-id", "u2041", "--json"} << 0
        << "{\"code\":\"Y6Y-6XM-RE4\","
        << "";
    // Refused before anything starts (a window would need the display this run does not have),
    // in the language of the desktop the program finds, which the table above tests.
    QTest::newRow("an unknown language") << QStringList{"--language", "xx"} << 2 << ""
                                         << "refraction";
    QTest::newRow("an unknown option") << QStringList{"--new"} << 2 << ""
                                       << "refraction";
    QTest::newRow("a mistyped task") << QStringList{"--task", "Y6Y-6XM-RE5"} << 2 << ""
                                     << "refraction";
}

// No display is needed: the program answers before it makes its application object.
void CommandLineTest::programPrintsTheAnswerAndEnds() {
#ifdef LAB_TESTS_UNDER_EMULATOR
    QSKIP("The emulator running this test cannot start a process");
#endif
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, answerStart);
    QFETCH(QString, errorStart);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LAB_PROGRAM), options);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // Windows ends the printed lines with CR LF.
    const auto printed = [](const QByteArray& bytes) {
        return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    };
    const QString output = printed(program.readAllStandardOutput());
    const QString error = printed(program.readAllStandardError());
    QVERIFY2(startsAsExpected(output, answerStart), qPrintable(output));
    QVERIFY2(startsAsExpected(error, errorStart), qPrintable(error));
    if (exitCode != 0)
        QVERIFY2(error.contains(options.last()), qPrintable(error));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
