#pragma once

#include "platform/core/geometry.h"

namespace ravok {

/// Recognises brisk strokes: feed it every frame's time and finger position, and it reports when the finger has been
/// fast in enough intervals. The games are tuned to its arithmetic, which divides by the nominal interval and starts
/// the interval after a stroke with the distance of the one before.
class SpeedStruct {
public:
    enum class DIR { X, Y, Both };

    static constexpr int kStroke = 1;
    static constexpr int kNoStroke = -1;

    SpeedStruct() = default;
    explicit SpeedStruct(float intervalSeconds) : m_intervalSeconds(intervalSeconds) {}

    /// `kStroke` or `kNoStroke`. With `useLong` the finger must be faster, for longer.
    int addTime(float dt, Vec2 position, bool useLong);
    void updateTouchPos(Vec2 position);

    /// Starts a new interval.
    void clear() { m_distance = m_seconds = 0.f; }
    void resetIncreaseNumber() { m_fastIntervals = 0; }
    void initSavePos(Vec2 position) { m_lastPosition = position; }
    void setDir(DIR direction) { m_direction = direction; }
    void setInterval(float seconds) { m_intervalSeconds = seconds; }

private:
    float m_intervalSeconds = 0.1f;
    DIR m_direction = DIR::Both;
    float m_distance = 0.f;
    float m_seconds = 0.f;
    Vec2 m_lastPosition;
    int m_fastIntervals = 0;
};

} // namespace ravok
