/*
 * Gives the time from the steady clock, shifted to the wall clock's epoch, or in test mode from a
 * counter that advance moves. Mode and counter are atomics, so any thread may read the time
 * without a lock.
 */
#include "platform/core/clock.h"

#include "platform/core/process_state.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace ravok {
namespace {

// Far from 0, because the game uses a time of 0 for "never".
constexpr std::int64_t kTestStartMicroseconds = 1'700'000'000'000'000;

std::atomic<bool> s_isTestClock = false;
std::atomic<std::int64_t> s_testMicroseconds = kTestStartMicroseconds;
const ProcessState::Reset s_reset([] {
    s_isTestClock = false;
    s_testMicroseconds = kTestStartMicroseconds;
});

template <class ChronoClock>
std::int64_t microsecondsOf() {
    return std::chrono::duration_cast<std::chrono::microseconds>(ChronoClock::now().time_since_epoch()).count();
}

} // namespace

std::int64_t Clock::nowMicroseconds() {
    if (s_isTestClock) {
        return s_testMicroseconds;
    }
    // Measured once, at the first real reading, and kept for the life of the process.
    static const std::int64_t s_steadyToWall =
        microsecondsOf<std::chrono::system_clock>() - microsecondsOf<std::chrono::steady_clock>();
    return microsecondsOf<std::chrono::steady_clock>() + s_steadyToWall;
}

void Clock::useTestClock() {
    // Set before the mode, so that a thread that sees the switch does not read an old counter.
    s_testMicroseconds = kTestStartMicroseconds;
    s_isTestClock = true;
}

void Clock::useRealClock() {
    s_isTestClock = false;
}

bool Clock::isTestClock() {
    return s_isTestClock;
}

void Clock::advance(double seconds) {
    // Rounds to the nearest microsecond: 1/60 s adds 16667.
    s_testMicroseconds += std::llround(seconds * 1e6);
}

} // namespace ravok
