// SPDX-License-Identifier: GPL-3.0-or-later
// How long the lab takes from its start until its window has been shown, and how much memory it
// holds at its peak, against a Qt Widgets program that shows one empty window of the same size.
// Both run on the offscreen platform and quit right after their window's first paint. Their runs
// are interleaved, so a busy machine slows both alike and the ratios stay stable.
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

// Starts the program with its output discarded and waits for it. wait4 gives the resources of
// that one child, its peak resident set among them, which QProcess does not report.
bool runOnce(const char* program, Run& run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, program, &actions, nullptr, argv, environ);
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

bool sample(const char* program, Samples& samples) {
    Run run{};
    if (!runOnce(program, run)) {
        std::fprintf(stderr, "%s did not start and quit cleanly\n", program);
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

    // One run of each first, unmeasured, so that both find their libraries in the page cache.
    Samples warmUp;
    if (!sample(LAB_PROGRAM, warmUp) || !sample(MINIMAL_PROGRAM, warmUp))
        return 1;

    constexpr int kRounds = 21;
    Samples lab, minimal;
    for (int round = 0; round < kRounds; ++round) {
        if (!sample(LAB_PROGRAM, lab) || !sample(MINIMAL_PROGRAM, minimal))
            return 1;
    }

    const double labTime = median(lab.milliseconds);
    const double minimalTime = median(minimal.milliseconds);
    const long labPeak = median(lab.peakKilobytes);
    const long minimalPeak = median(minimal.peakKilobytes);
    std::printf("start-up until shown: lab %.1f ms, empty window %.1f ms\n", labTime, minimalTime);
    std::printf("start-up lab / empty window: %.2f (goal: 1.5 or less)\n", labTime / minimalTime);
    std::printf("peak resident memory: lab %.1f MiB, empty window %.1f MiB\n", labPeak / 1024.0,
                minimalPeak / 1024.0);
    std::printf("peak memory lab / empty window: %.2f (goal: 1.5 or less)\n",
                double(labPeak) / double(minimalPeak));
    return 0;
}
