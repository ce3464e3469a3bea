// SPDX-License-Identifier: GPL-3.0-or-later
// The error box's caption and text on their own, from the program file and an error's message.
#include "shell/error_text.h"

#include <QTest>

class ErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitleFromTheProgramFile_data();
    void applicationTitleFromTheProgramFile();
    void boxTextGetsAFullStopAfterALetterOrDigit_data();
    void boxTextGetsAFullStopAfterALetterOrDigit();
};

void ErrorTextTest::applicationTitleFromTheProgramFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("plain") << "/usr/bin/refraction" << "refraction";
    QTest::newRow("windows") << "C:/Lab/REFRACTION.EXE" << "Refraction";
    QTest::newRow("first dot") << "/opt/Lab.v2.bin" << "Lab";
    QTest::newRow("capital kept") << "Lab-Work" << "Lab-work";
    // clang-format on
}

void ErrorTextTest::applicationTitleFromTheProgramFile() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

void ErrorTextTest::boxTextGetsAFullStopAfterALetterOrDigit_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("letter")          << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("exclamation")     << "Done!"  << "Done!";
    QTest::newRow("full stop")       << "Done."  << "Done.";
    QTest::newRow("quote")           << "value'" << "value'";
    QTest::newRow("digit")           << "x 1"    << "x 1.";
    QTest::newRow("Cyrillic letter") << "ошибка" << "ошибка.";
    QTest::newRow("empty")           << ""       << "";
    // clang-format on
}

void ErrorTextTest::boxTextGetsAFullStopAfterALetterOrDigit() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(errorBoxText(message), text);
}

QTEST_APPLESS_MAIN(ErrorTextTest)
#include "tst_error_text.moc"
