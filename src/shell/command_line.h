// SPDX-License-Identifier: GPL-3.0-or-later
// The options the program answers itself, before any window or display is needed, so that a web
// page can run the program for an answer and catch what it prints: --version and --help, as
// desktop programs have them; --language, the window's language; a teacher's task to start in
// (--task, --student, --student-id); and the teacher's side (--new-task and its settings, --key,
// --key-id). A host that keeps the student's work hands it back with --progress JSON (the task's
// progress, TaskProgress::toJson) and --resume JSON (the worksheet, for work_record.h). The
// options Qt documents for its applications pass on to Qt (-platform NAME, -style NAME,
// -reverse, -qwindowgeometry, the X11 ones, each also with two dashes); any other argument is
// refused with the usage.
//
// What it prints, in the window's language and with its decimal sign:
// - --new-task [--unknown upper|lower] [--range LOW-HIGH] [--measurements N] [--separation D]:
//   a line "Код задания: Y6Y-6XM-RE4" and a line with the task's settings. With --json instead
//   one line of JSON: {"code": "Y6Y-6XM-RE4", "unknown": "lower", "low": "1,30", "high": "2,40",
//   "measurements": 3, "separation": 10, "positions": 221}, the ends as the window writes them.
// - --task CODE --key NAME (or --key-id ID): a line with the task, the student and the unknown
//   medium's index, and one with the n21 the lab expects while the known medium stands at its
//   slider's start, 1,00. With --json: {"code": ..., "student": "иванов иван", "unknown":
//   "lower", "index": "1,82", "knownIndex": "1,00", "n21": "1,82"}, the student as the medium
//   is drawn from it and the index exactly (1,735: positions lie 1/200 apart).
// - a refusal: its text on standard error and exit code 2; with --json one line
//   {"error": "failed-check", "message": "refraction: ..."} there instead, the error one of
//   unknown-option, missing-value, unknown-language, only-with, wrong-value, no-student,
//   wrong-character, wrong-length, failed-check, not-a-task, range-outside-slider, empty-range,
//   impossible-count, wrong-separation.
#pragma once

#include "worksheet/task.h"
#include "worksheet/task_progress.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the program does for its command line.
struct CommandLineReply {
    // The window's language, a code of the lab's languages.
    QString language;
    // Printed on standard output instead of starting the lab: the name and version for --version,
    // a usage text for --help or -h, a new task's code, a student's key.
    QString answer;
    // Printed on standard error instead of starting the lab, which then ends with exit code 2.
    QString error;
    // The task the lab starts in (--task CODE), and the student (--student NAME or --student-id
    // ID, as studentIdentity() makes it; empty without).
    std::optional<Task> task;
    QString student;
    // The student's progress in that task as the host kept it (--progress JSON): only when it is
    // a state TaskProgress::fromJson reads, of the same task and, where one is named, of the
    // same student, whose identity it then gives; else nothing, and the task starts afresh.
    std::optional<TaskProgress> progress;
};

// The reply to the arguments (the program's name first), given the user's interface languages,
// most wanted first. An option with a value takes it as the next argument or after "=" (--task
// CODE, --task=CODE); the last one given counts, and of --student and --student-id, or --key
// and --key-id, the one given last. An unknown argument, an option without its value and an
// unknown language are refused first; then --version or --help, whichever comes first, is
// answered; then an option without the one it goes with, a bad value and a bad task code are
// refused.
CommandLineReply readCommandLine(const QStringList& arguments, const QStringList& uiLanguages);

// The arguments the program was started with, as Qt reads them.
QStringList commandLineArguments(int argc, char* argv[]);

// Prints the reply's answer on standard output or its error on standard error, if it has one,
// and returns the exit code to end the program with (0 after an answer, 2 after an error);
// nothing when the lab starts.
std::optional<int> printCommandLineReply(const CommandLineReply& reply);
