/*
 * Reads time from the clock that one process-wide setting picks. Each reading looks at the setting
 * afresh, so a stopwatch that is running while setTiming changes it would subtract readings of two
 * different clocks.
 */
#include "stopwatch.h"

#include <ctime>

namespace ravok::bench {
namespace {

Timing s_timing = Timing::Wall;

double nowMs(Stopwatch::Threads threads) {
    // The choice of threads matters for processor time only; the wall clock ignores it.
    const clockid_t processorClock =
        threads == Stopwatch::Threads::All ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID;
    timespec now{};
    clock_gettime(s_timing == Timing::Wall ? CLOCK_MONOTONIC : processorClock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

void Stopwatch::setTiming(Timing timing) {
    s_timing = timing;
}

Timing Stopwatch::timing() {
    return s_timing;
}

Stopwatch::Stopwatch(Threads threads) : m_threads(threads), m_startMs(nowMs(threads)) {}

double Stopwatch::elapsedMs() const {
    return nowMs(m_threads) - m_startMs;
}

} // namespace ravok::bench
