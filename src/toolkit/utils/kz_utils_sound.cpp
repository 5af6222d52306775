/*
 * Plays background music and sound effects through the audio engine, with saved mute switches, a
 * registry of effects and timed volume fades. Music is an ordinary engine sound whose id is
 * remembered, and that id is how the calls for all effects leave it out. The music's intended
 * level is kept apart from what the engine is given, so muting does not lose it. Fades run on the
 * shared timer, one step per frame, and write their final level back when they act on the music.
 * The state lives in file-level variables that a process reset returns to their defaults.
 */
#include "platform/audio/audio_engine.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/key_value_store.h"
#include "toolkit/utils/kz_utils.h"
#include "toolkit/utils/kz_utils_timer.h"

namespace ravok {
namespace {

constexpr int kNoSound = AudioEngine::kInvalidId;

AudioEngine& audio() {
    return AudioEngine::instance();
}

/// A switch that is saved as 0 or 1 and read from the store only once.
class MuteSwitch {
public:
    // Only the key is stored here. The key-value store is not touched until the first use, so the
    // switches can be built during static initialisation.
    explicit constexpr MuteSwitch(const char* key) : m_key(key) {}

    bool isOn() {
        if (!m_on) {
            m_on = KeyValueStore::instance().getInt(m_key) == 1;
        }
        return *m_on;
    }

    /// False when nothing changed.
    bool set(bool on) {
        // Asking isOn first loads the saved value, so the comparison holds even when nothing has
        // been read yet.
        if (on == isOn()) {
            return false;
        }
        m_on = on;
        KeyValueStore::instance().setInt(m_key, on ? 1 : 0);
        KeyValueStore::instance().flush();
        return true;
    }

    /// Reads the store again on next use.
    void forget() { m_on.reset(); }

private:
    const char* m_key;
    std::optional<bool> m_on;
};

struct Effect {
    std::string key;
    std::string file;
};

struct Fade {
    int id;
    float durationSeconds;
    float target;
    bool stopAtEnd;
    std::function<void()> onDone;
    // Empty until the first step, because the volume may still change while the fade waits out its
    // delay.
    std::optional<float> start;
    float elapsedSeconds = 0.f;
};

MuteSwitch s_bgMusicMute("isBGMusicMute");
MuteSwitch s_effectMute("isEffectMute");
int s_bgMusicEffectId = kNoSound;
std::string s_currentBGMusic;
/// The level to return to after muting.
float s_bgMusicVolume = 1.f;
// An effect's index is its position here, so clearing entries changes the indices of those behind
// them.
std::vector<Effect> s_effectVector;
const ProcessState::Reset s_reset([] {
    s_bgMusicMute.forget();
    s_effectMute.forget();
    s_bgMusicEffectId = kNoSound;
    s_currentBGMusic.clear();
    s_bgMusicVolume = 1.f;
    s_effectVector.clear();
});

float audibleMusicVolume() {
    return s_bgMusicMute.isOn() ? 0.f : s_bgMusicVolume;
}

bool isMusic(int id) {
    // Without music the stored id is itself kNoSound, and the first test keeps that from counting
    // as a match.
    return id != kNoSound && id == s_bgMusicEffectId;
}

void finishFade(const Fade& fade) {
    if (isMusic(fade.id)) {
        // The level reached becomes the intended one, so a later unmute returns to it and not to
        // the level before the fade.
        s_bgMusicVolume = fade.target;
        if (fade.stopAtEnd) {
            KZUtils::stopBackgroundMusic();
        }
    } else if (fade.stopAtEnd) {
        audio().stop(fade.id);
    }
    // The callback comes last, when the sound has been stopped and the state updated, so it can
    // start new music without having it stopped here.
    if (fade.onDone) {
        fade.onDone();
    }
}

void stepFade(Fade& fade, const std::string& key, float dt) {
    const bool isMutedMusic = isMusic(fade.id) && s_bgMusicMute.isOn();
    if (!fade.start) {
        // Muted music plays at 0 in the engine, so the intended level is taken as the start. The
        // fade then continues from the right place if the music is unmuted on the way.
        fade.start = isMutedMusic ? s_bgMusicVolume : audio().getVolume(fade.id);
    }
    fade.elapsedSeconds += dt;
    const bool isOver = fade.elapsedSeconds >= fade.durationSeconds;
    if (!isMutedMusic) {
        // With a start of 1, a target of 0 and a duration of 2, half a second gives a progress of
        // 0.25 and a volume of 0.75. A finished fade uses exactly 1, which also avoids dividing by
        // a duration of zero.
        const float progress = isOver ? 1.f : fade.elapsedSeconds / fade.durationSeconds;
        audio().setVolume(fade.id, std::lerp(*fade.start, fade.target, progress));
    }
    if (isOver) {
        KZUtilsTimer::shared().stop(key);
        finishFade(fade);
    }
}

} // namespace

// Music

int KZUtils::playBackgroundMusic(const std::string& file, float volume) {
    // Music that is already playing or paused is left alone when asked for again: it is not
    // restarted, and the new volume is ignored.
    if (file != s_currentBGMusic || !isEffectPlayingOrPaused(s_bgMusicEffectId)) {
        audio().stop(s_bgMusicEffectId);
        s_currentBGMusic = file;
        s_bgMusicVolume = volume;
        // Muted music is started too, at volume 0, so unmuting only has to raise the volume.
        s_bgMusicEffectId = audio().play(file, true, audibleMusicVolume(), true);
    }
    return s_bgMusicEffectId;
}

void KZUtils::stopBackgroundMusic() {
    audio().stop(std::exchange(s_bgMusicEffectId, kNoSound));
    s_currentBGMusic.clear();
}

void KZUtils::pauseBackgroundMusic() {
    audio().pause(s_bgMusicEffectId);
}

void KZUtils::resumeBackgroundMusic() {
    audio().resume(s_bgMusicEffectId);
}

void KZUtils::setBackgroundMusicVolume(float volume) {
    s_bgMusicVolume = volume;
    audio().setVolume(s_bgMusicEffectId, audibleMusicVolume(), true);
}

float KZUtils::getBackgroundMusicVolume() {
    return s_bgMusicVolume;
}

int KZUtils::getBackgroundMusicId() {
    return s_bgMusicEffectId;
}

// Muting

bool KZUtils::getIsBGMusicMute() {
    return s_bgMusicMute.isOn();
}

void KZUtils::setIsBGMusicMute(bool muted) {
    if (s_bgMusicMute.set(muted)) {
        // Sends the unchanged level again; setBackgroundMusicVolume works out what should be heard
        // under the new switch.
        setBackgroundMusicVolume(s_bgMusicVolume);
    }
}

bool KZUtils::getIsEffectMute() {
    return s_effectMute.isOn();
}

void KZUtils::setIsEffectMute(bool muted) {
    if (s_effectMute.set(muted)) {
        // Unmuting sets a volume of 1, not the volume each effect was started with.
        audio().setAllVolume(muted ? 0.f : 1.f, s_bgMusicEffectId);
    }
}

// The registry of effects

void KZUtils::addEffect(const std::string& key, const std::string& file) {
    if (!fileExists(file)) {
        logDebug("KZUtils", "WARNING addEffect: Not found sound file: %s", file.c_str());
        logMissing("sound", file);
        return;
    }
    // Keys are not checked for duplicates. Lookup returns the first match, so a later entry with
    // the same key can be reached only by its index.
    s_effectVector.push_back({key, file});
    audio().preload(file);
}

void KZUtils::addEffect(const std::string& file) {
    addEffect(getEffectKeyByFileName(file), file);
}

void KZUtils::addEffectOnce(const std::string& file) {
    // The comparison is by key, so "a/hit.ogg" and "b/hit.mp3" both count as "hit" and only the
    // first is added.
    if (getEffectIndexByKey(getEffectKeyByFileName(file)) < 0) {
        addEffect(file);
    }
}

std::string KZUtils::getEffectKeyByFileName(const std::string& path) {
    const std::string name = getFileName(path);
    return name.substr(0, name.rfind('.'));
}

int KZUtils::getEffectIndexByKey(const std::string& key) {
    const auto found = std::ranges::find(s_effectVector, key, &Effect::key);
    return found == s_effectVector.end() ? -1 : static_cast<int>(found - s_effectVector.begin());
}

std::string KZUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? std::string() : s_effectVector[index].file;
}

void KZUtils::releaseEffect(const std::string& file) {
    // Only the engine's cache is affected; the registry entry stays, and its key still resolves to
    // the file.
    audio().uncache(file);
}

void KZUtils::releaseEffectByKey(const std::string& key) {
    if (const std::string file = getEffectFileNameByKey(key); !file.empty()) {
        releaseEffect(file);
    }
}

void KZUtils::clearAllEffectExcept(const std::vector<std::string>& files) {
    std::erase_if(s_effectVector, [&files](const Effect& effect) {
        const bool isKept = std::ranges::find(files, effect.file) != files.end();
        if (!isKept) {
            releaseEffect(effect.file);
        }
        return !isKept;
    });
}

void KZUtils::clearAllEffect() {
    clearAllEffectExcept({});
}

void KZUtils::clearEffect() {
    clearAllEffect();
}

// Playing effects

int KZUtils::playEffect(const std::string& key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int KZUtils::playEffectByIndex(int index, bool loop, float volume) {
    // A muted effect is still played and its id returned, so callers can treat it like any other.
    // The force variants skip this step.
    if (getIsEffectMute()) {
        audio().setAllVolumeValue(0.f);
    }
    return playEffectForceByIndex(index, loop, volume);
}

int KZUtils::playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int KZUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    // An unknown key arrives as -1 and ends here as kNoSound, as does an index past the end.
    return index < 0 || index >= std::ssize(s_effectVector) ? kNoSound
                                                            : audio().play(s_effectVector[index].file, loop, volume);
}

void KZUtils::stopEffect(int id) {
    audio().stop(id);
}

void KZUtils::pauseEffect(int id) {
    audio().pause(id);
}

void KZUtils::resumeEffect(int id) {
    audio().resume(id);
}

bool KZUtils::isEffectPlaying(int id) {
    return isEffectPlayingOrPaused(id) && !isEffectPaused(id);
}

bool KZUtils::isEffectPaused(int id) {
    return audio().getState(id) == AudioState::Paused;
}

bool KZUtils::isEffectPlayingOrPaused(int id) {
    return audio().getState(id) != AudioState::Unknown;
}

void KZUtils::stopAllEffect() {
    audio().stopAllExcept(s_bgMusicEffectId);
}

void KZUtils::stopAllEffectExcept(std::vector<int> ids) {
    // The list is taken by value so that the music's id can be added without changing the
    // caller's.
    ids.push_back(s_bgMusicEffectId);
    audio().stopAllExcept(ids);
}

void KZUtils::pauseAllEffect() {
    audio().pauseAllExcept(s_bgMusicEffectId);
}

void KZUtils::resumeAllEffect() {
    audio().resumeAllExcept(s_bgMusicEffectId);
}

void KZUtils::pauseSound3x() {
    // Unlike pauseAllEffect, this includes the music.
    audio().pauseAll();
}

void KZUtils::resumeSound() {
    audio().resumeAll();
}

// Fades

std::string KZUtils::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                           std::function<void()> onDone) {
    // The timer's callback shares ownership of the fade, so copies of it work on the same elapsed
    // time and start. The returned key is what breakEffectVolumeFade needs.
    const auto fade = std::make_shared<Fade>(Fade{id, duration, target, stopAtEnd, std::move(onDone)});
    return KZUtilsTimer::shared().everyFrame(delay,
                                             [fade](const std::string& key, float dt) { stepFade(*fade, key, dt); });
}

std::string KZUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> onDone) {
    return setEffectVolumeFadeTo(id, duration, 0.f, delay, true, std::move(onDone));
}

void KZUtils::breakEffectVolumeFade(const std::string& key) {
    // The volume stays where the last step left it; onDone is not called and the sound is not
    // stopped.
    KZUtilsTimer::shared().stop(key);
}

} // namespace ravok
