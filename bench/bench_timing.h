// Timing helpers shared by the benchmarks: the mean time of a piece of work over a number of
// repetitions, and the median of such samples.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

template <typename Work> qint64 nanosecondsPerRun(Work&& work, int repetitions) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < repetitions; ++i)
        work();
    return clock.nsecsElapsed() / repetitions;
}

template <typename T> T median(std::vector<T> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}
