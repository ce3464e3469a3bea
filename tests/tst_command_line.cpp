// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options: --version and --help are answered on standard output, with exit
// code 0 and no window; every other argument is Qt's.
#include "shell/command_line.h"

#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersVersionAndHelpOnly_data();
    void answersVersionAndHelpOnly();
    void programPrintsTheAnswerAndEnds_data();
    void programPrintsTheAnswerAndEnds();
};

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
}

void CommandLineTest::answersVersionAndHelpOnly() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, answerStart);
    const std::optional<QString> answer = informationRequested(arguments);
    QCOMPARE(answer.has_value(), !answerStart.isEmpty());
    if (answer)
        QVERIFY2(answer->startsWith(answerStart), qPrintable(*answer));
}

void CommandLineTest::programPrintsTheAnswerAndEnds_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("answerStart");
    QTest::newRow("version") << "--version"
                             << "refraction " LAB_VERSION "\n";
    QTest::newRow("help") << "--help"
                          << "Использование: refraction [ПАРАМЕТР…]\n";
}

// No display is needed: the program answers before it makes its application object.
void CommandLineTest::programPrintsTheAnswerAndEnds() {
#ifdef LAB_TESTS_UNDER_EMULATOR
    QSKIP("The emulator running this test cannot start a process");
#endif
    QFETCH(QString, option);
    QFETCH(QString, answerStart);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LAB_PROGRAM), {option});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Windows ends the printed lines with CR LF.
    const QString printed = QString::fromUtf8(program.readAllStandardOutput())
                                .replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QVERIFY2(printed.startsWith(answerStart), qPrintable(printed));
    QVERIFY(program.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
