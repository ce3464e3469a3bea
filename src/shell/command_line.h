// SPDX-License-Identifier: GPL-3.0-or-later
// The options the program answers itself, before any window or display is needed: --version
// and --help, as desktop programs have them. Every other argument is left to Qt, which has
// options of its own, such as -platform and -style.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the program prints for its arguments (the program's name first): its name and version
// for --version, a short Russian usage text for --help or -h; nothing for other arguments.
std::optional<QString> informationRequested(const QStringList& arguments);

// Prints the text for --version or --help on standard output and returns true when the command
// line asks for one; the program then ends with exit code 0.
bool answerInformationRequest(int argc, char* argv[]);
