// SPDX-License-Identifier: GPL-3.0-or-later
// The options the program answers itself, before any window or display is needed: --version and
// --help, as desktop programs have them, and --language, the window's language. Every other
// argument is left to Qt, which has options of its own, such as -platform and -style.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the program does for its command line.
struct CommandLineReply {
    // The window's language, a code of the lab's languages.
    QString language;
    // Printed on standard output instead of starting the lab: the name and version for --version,
    // a short usage text in the window's language for --help or -h.
    QString answer;
    // Printed on standard error instead of starting the lab, which then ends with exit code 2:
    // --language without a code, or with one of a language the lab does not speak.
    QString error;
};

// The reply to the arguments (the program's name first), given the user's interface languages,
// most wanted first. --language CODE and --language=CODE name the language; the last one given
// counts.
CommandLineReply readCommandLine(const QStringList& arguments, const QStringList& uiLanguages);

// The arguments the program was started with, as Qt reads them.
QStringList commandLineArguments(int argc, char* argv[]);

// Prints the reply's answer on standard output or its error on standard error, if it has one,
// and returns the exit code to end the program with (0 after an answer, 2 after an error);
// nothing when the lab starts.
std::optional<int> printCommandLineReply(const CommandLineReply& reply);
