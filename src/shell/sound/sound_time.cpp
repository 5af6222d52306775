/*
 * Counts a random interval down and plays the key through `Common::sound` when it has run out.
 * `updateAndPlay` joins the steps: count, check the blocking keys, play, draw the next interval.
 */
#include "shell/sound/sound_time.h"

#include <algorithm>

#include "platform/core/random.h"
#include "shell/common.h"

namespace ravok {

SoundTime::SoundTime(std::string key, float baseTime, float randomTime)
    : m_soundKey(std::move(key)), m_baseTime(std::max(baseTime, 0.f)), m_randomTime(std::max(randomTime, 0.f)) {
    randomNew();
}

void SoundTime::randomNew() {
    m_remainTime = m_baseTime + Random::unit() * m_randomTime;
}

bool SoundTime::updateTime(float dt) {
    m_remainTime -= dt;
    return m_remainTime <= 0.f;
}

void SoundTime::updateAndPlay(float dt, const std::vector<std::string>& blockingKeys, bool redrawWhenBlocked) {
    if (m_stop || !updateTime(dt)) {
        return;
    }
    // Without a redraw the remaining time stays at or below zero, so the sound is due again on
    // each call and starts on the first one that finds no blocking key sounding.
    if (std::ranges::any_of(blockingKeys, [](const std::string& key) { return Common::sound.isPlaying(key); })) {
        if (redrawWhenBlocked) {
            randomNew();
        }
        return;
    }
    // The answer is not looked at: a refused sound also uses up its interval and, with
    // `m_playOnceStop`, its single play.
    Common::sound.play(m_soundKey);
    randomNew();
    m_stop = m_playOnceStop;
}

} // namespace ravok
