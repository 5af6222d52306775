#pragma once

#include <string>
#include <vector>

namespace ravok {

/// Plays a hint sound again and again at random intervals, without talking over other hints. It counts down only
/// while its owner calls `updateAndPlay`.
class SoundTime {
public:
    /// Each interval is `baseTime` plus up to `randomTime` seconds.
    SoundTime(std::string key, float baseTime, float randomTime);

    /// Starts a new interval.
    void randomNew();
    /// Counts down; true once the sound is due.
    bool updateTime(float dt);
    /// A sound that is due while one of `blockingKeys` plays waits for it, or for a whole new interval.
    void updateAndPlay(float dt, const std::vector<std::string>& blockingKeys = {}, bool redrawWhenBlocked = false);

    bool getPlayOnceStop() const { return m_playOnceStop; }
    void setPlayOnceStop(bool stopsAfterOnePlay) { m_playOnceStop = stopsAfterOnePlay; }
    bool getStop() const { return m_stop; }
    void setStop(bool stop) { m_stop = stop; }

private:
    std::string m_soundKey;
    float m_baseTime;
    float m_randomTime;
    float m_remainTime = 0.f;
    bool m_playOnceStop = false;
    bool m_stop = false;
};

} // namespace ravok
