/*
 * Adds up how far and how long the finger moves, judges the speed once an interval has elapsed,
 * and reports a stroke on the second fast interval.
 */
#include "framework/hints/speed_struct.h"

#include <utility>

namespace ravok {

namespace {

constexpr float kMinPointsPerSecond = 500.f;
constexpr float kLongIntervalSeconds = 0.3f;
constexpr float kLongMinPointsPerSecond = 800.f;
constexpr int kFastIntervalsPerStroke = 2;

} // namespace

void SpeedStruct::updateTouchPos(Vec2 position) {
    // Call initSavePos when a touch begins, or the first step includes the jump from the old
    // position.
    const Vec2 step = position - std::exchange(m_lastPosition, position);
    m_distance += Vec2{m_direction == DIR::Y ? 0.f : step.x, m_direction == DIR::X ? 0.f : step.y}.length();
}

int SpeedStruct::addTime(float dt, Vec2 position, bool useLong) {
    updateTouchPos(position);
    m_seconds += dt;
    if (useLong ? m_seconds < kLongIntervalSeconds : m_seconds <= m_intervalSeconds) {
        return kNoStroke;
    }

    // At the default 0.1 s interval 50 points are enough; the long test needs 240 points in 0.3 s.
    const bool isFast = useLong ? m_distance / kLongIntervalSeconds >= kLongMinPointsPerSecond
                                : m_distance / m_intervalSeconds >= kMinPointsPerSecond;
    // A slow interval leaves the count alone, so the two fast ones need not be adjacent.
    if (isFast && ++m_fastIntervals >= kFastIntervalsPerStroke) {
        resetIncreaseNumber();
        return kStroke;
    }
    clear();
    return kNoStroke;
}

} // namespace ravok
