#pragma once

#include <cstdint>

namespace ravok {

/// The one source of time: frame steps, touch durations and sound lengths all read it, so a test can replace it.
class Clock {
public:
    /// Time since 1970. It starts at the wall clock and then runs steadily, whatever happens to the system's date.
    static std::int64_t nowMicroseconds();
    static std::int64_t nowMs() { return nowMicroseconds() / 1000; }

    /// Stops real time: the clock jumps to a fixed date and moves only through `advance`.
    static void useTestClock();
    static void useRealClock();
    static bool isTestClock();
    static void advance(double seconds);
};

} // namespace ravok
