// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options: --version and --help are answered on standard output, with exit
// code 0 and no window; --language chooses the window's language, and one the lab does not speak
// is refused on standard error with exit code 2; every other argument is Qt's.
#include "shell/command_line.h"
#include "shell/language_choice.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersVersionAndHelpOnly_data();
    void answersVersionAndHelpOnly();
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void helpAndErrorsSpeakTheLanguage_data();
    void helpAndErrorsSpeakTheLanguage();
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
    QTest::newRow("the program's own name") << QStringList{"--help"} << QString();
    QTest::newRow("a look-alike") << QStringList{"refraction", "--versions", "-help"} << QString();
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
    // Refused before anything starts (a window would need the display this run does not have),
    // in the language of the desktop the program finds, which the table above tests.
    QTest::newRow("an unknown language") << QStringList{"--language", "xx"} << 2 << ""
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
        QVERIFY2(error.contains(options.last()) && error.contains(languageCodes()),
                 qPrintable(error));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
