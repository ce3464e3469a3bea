// SPDX-License-Identifier: GPL-3.0-or-later
// Timing helpers shared by the benchmarks: the mean time of a piece of work over a number of
// repetitions, the median of such samples, two pieces of work timed in interleaved rounds, and a
// process kept on one processor while it measures.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <sched.h>
#include <vector>

// Keeps this process, its threads and the programs it starts on the processor it runs on now.
// Left free to move, whole runs of the same work came out a quarter slower than others on a
// virtual machine, and the two programs of a comparison did not always land alike.
inline void stayOnOneProcessor() {
    const int processor = sched_getcpu();
    if (processor < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    sched_setaffinity(0, sizeof one, &one);
}

template <typename Work> qint64 nanosecondsPerRun(Work&& work, int repetitions) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < repetitions; ++i)
        work();
    return clock.nsecsElapsed() / repetitions;
}

// Rounds of interleaved timing: enough that the median shrugs off a few disturbed ones.
inline constexpr int kTimingRounds = 31;

template <typename T> T median(std::vector<T> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

struct InterleavedMedians {
    qint64 measured;  // nanoseconds per run of the work being measured
    qint64 yardstick; // nanoseconds per run of the work it is compared with
};

// Alternates rounds of the two, so that a busy machine slows both alike and their ratio stays
// stable, and returns the median time of each.
template <typename Measured, typename Yardstick>
InterleavedMedians timeInterleaved(Measured&& measured, Yardstick&& yardstick, int repetitions) {
    std::vector<qint64> measuredSamples, yardstickSamples;
    for (int round = 0; round < kTimingRounds; ++round) {
        measuredSamples.push_back(nanosecondsPerRun(measured, repetitions));
        yardstickSamples.push_back(nanosecondsPerRun(yardstick, repetitions));
    }
    return {median(measuredSamples), median(yardstickSamples)};
}
