// SPDX-License-Identifier: GPL-3.0-or-later
// How long the lab takes from its start until its window has been shown, and how much memory it
// holds at its peak, against a Qt Widgets program that shows a window of the same size with one
// label in Arial: like the lab, it starts fontconfig and looks a font up for its first text,
// which an empty window never does. The empty window's figures are printed beside, for
// reference. All run on the offscreen platform and quit right after their window's first paint.
// Their runs are interleaved, so a busy machine slows all alike and the ratios stay stable.
#include "bench_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

struct Samples {
    std::vector<double> milliseconds;
    std::vector<long> peakKilobytes;
};

// A program started with at most one argument.
struct Program {
    const char* path;
    const char* argument = nullptr;
};

// Starts the program with its output discarded and waits for it. wait4 gives the resources of
// that one child, its peak resident set among them, which QProcess does not report.
bool runOnce(const Program& program, Run& run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.path), const_cast<char*>(program.argument), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, program.path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    const auto end = std::chrono::steady_clock::now();

    run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool sample(const Program& program, Samples& samples) {
    Run run{};
    if (!runOnce(program, run)) {
        std::fprintf(stderr, "%s %s did not start and quit cleanly\n", program.path,
                     program.argument != nullptr ? program.argument : "");
        return false;
    }
    samples.milliseconds.push_back(run.milliseconds);
    samples.peakKilobytes.push_back(run.peakKilobytes);
    return true;
}

} // namespace

int main() {
    stayOnOneProcessor();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const Program labProgram{LAB_PROGRAM};
    const Program labelWindow{MINIMAL_PROGRAM, "label"};
    const Program emptyWindow{MINIMAL_PROGRAM};

    // One run of each first, unmeasured, so that all find their libraries in the page cache.
    Samples warmUp;
    for (const Program& program : {labProgram, labelWindow, emptyWindow})
        if (!sample(program, warmUp))
            return 1;

    constexpr int kRounds = 21;
    Samples lab, label, empty;
    for (int round = 0; round < kRounds; ++round) {
        if (!sample(labProgram, lab) || !sample(labelWindow, label) || !sample(emptyWindow, empty))
            return 1;
    }

    const double labTime = median(lab.milliseconds);
    const double labelTime = median(label.milliseconds);
    const double emptyTime = median(empty.milliseconds);
    const double labPeak = median(lab.peakKilobytes) / 1024.0;
    const double labelPeak = median(label.peakKilobytes) / 1024.0;
    const double emptyPeak = median(empty.peakKilobytes) / 1024.0;
    std::printf("start-up until shown: lab %.1f ms, window with one label %.1f ms, empty window"
                " %.1f ms\n",
                labTime, labelTime, emptyTime);
    std::printf("start-up lab / window with one label: %.2f (goal: 1.5 or less);"
                " lab / empty window: %.2f\n",
                labTime / labelTime, labTime / emptyTime);
    std::printf("peak resident memory: lab %.1f MiB, window with one label %.1f MiB, empty window"
                " %.1f MiB\n",
                labPeak, labelPeak, emptyPeak);
    std::printf("peak memory lab / window with one label: %.2f (goal: 1.5 or less);"
                " lab / empty window: %.2f\n",
                labPeak / labelPeak, labPeak / emptyPeak);
    return 0;
}
