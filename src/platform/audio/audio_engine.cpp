/*
 * Keeps the book of sounding files by id and passes each change on to the device, if one is open.
 * `play` measures the file, records when it will end by the game's clock and only then starts the
 * output. Queries and controls go through `find` or `activeIds`, which treat a sound past its end
 * as gone even while its entry remains. Entries of ended sounds are cleared out by the next
 * successful `play`, after a delay that lets the device finish.
 */
#include "platform/audio/audio_engine.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/mp3.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/file_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ravok {
namespace {

// An ended sound is stopped only this much later, since the device runs a little behind the game's clock.
constexpr std::int64_t kDeviceLagMicroseconds = 500'000;

const ProcessState::Reset s_reset([] {
    AudioEngine::instance().stopAll();
    AudioEngine::instance().setAllVolumeValue(1.f);
});

float clampVolume(float volume) {
    // Written so that NaN fails the comparison and comes out as 0.
    return volume > 0.f ? std::min(volume, 1.f) : 0.f;
}

std::string locate(const std::string& file) {
    std::string path = FileSystem::instance().fullPath(file);
    if (path.empty()) {
        logMissing("sound", file);
    }
    return path;
}

} // namespace

bool AudioEngine::Sound::hasEnded() const {
    // A looping sound has no end, and a paused one cannot reach its end until `resume` has moved
    // it.
    return !loops && !pausedAtMicroseconds && Clock::nowMicroseconds() >= endsAtMicroseconds;
}

AudioEngine& AudioEngine::instance() {
    static AudioEngine s_engine;
    return s_engine;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() = default;

bool AudioEngine::openDevice() {
    // A second call keeps the open device, and a failed one leaves the pointer null so that a
    // later call can try again.
    if (!m_output) {
        m_output = AudioOutput::open();
    }
    return m_output != nullptr;
}

void AudioEngine::closeDevice() {
    m_sounds.clear();
    m_output.reset();
}

int AudioEngine::play(const std::string& file, bool loop, float volume, bool isMusic) {
    const std::string path = locate(file);
    // Empty for a missing file as well as for one that is no MP3, so neither uses up an id.
    const std::optional<double> seconds = durationAt(path);
    if (!seconds) {
        return kInvalidId;
    }
    forgetEndedSounds();

    const int id = ++m_lastId;
    // The entry must exist before `setVolume`, which looks it up by id and works out the output
    // volume that the device is started with. A sound of 2.5 seconds ends 2'500'000 microseconds
    // from now.
    m_sounds[id] = {
        .file = file, .loops = loop, .endsAtMicroseconds = Clock::nowMicroseconds() + std::llround(*seconds * 1e6)};
    setVolume(id, volume, isMusic);
    if (m_output && isMusic) {
        m_output->playMusic(id, path, loop, m_sounds[id].outputVolume);
    } else if (m_output) {
        m_output->playEffect(id, path, loop, m_sounds[id].outputVolume);
    }
    return id;
}

void AudioEngine::preload(const std::string& file) {
    const std::string path = locate(file);
    if (m_output && !path.empty()) {
        m_output->preload(path);
    }
}

void AudioEngine::uncache(const std::string& file) {
    // `activeIds` returns a separate list, so `stop` can erase entries during the loop. The other
    // loops over it rely on the same.
    for (const int id : activeIds()) {
        if (m_sounds[id].file == file) {
            stop(id);
        }
    }
    if (m_output) {
        m_output->unload(FileSystem::instance().fullPath(file));
    }
}

std::optional<double> AudioEngine::getDuration(const std::string& file) {
    return durationAt(locate(file));
}

std::optional<double> AudioEngine::durationAt(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    // A failed measurement is stored too, so a file that is no MP3 is not read again on each call.
    // Entries stay for the life of the engine, even after `uncache`.
    const auto [entry, isNew] = m_durations.try_emplace(path);
    if (isNew) {
        entry->second = mp3Seconds(path);
    }
    return entry->second;
}

AudioState AudioEngine::getState(int id) const {
    const Sound* sound = find(id);
    // An ended sound counts as unknown too, which also makes `pause` and `resume` ignore it.
    if (!sound) {
        return AudioState::Unknown;
    }
    return sound->pausedAtMicroseconds ? AudioState::Paused : AudioState::Playing;
}

float AudioEngine::getVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0.f;
}

float AudioEngine::getOutputVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->outputVolume : 0.f;
}

void AudioEngine::setVolume(int id, float volume, bool isMusic) {
    Sound* sound = find(id);
    if (!sound) {
        return;
    }
    sound->volume = clampVolume(volume);
    // With a volume of 0.8 and a global factor of 0.5 an effect is heard at 0.4, while music stays
    // at 0.8. The product is clamped again because `setAllVolumeValue` stores its factor
    // unchecked. `isMusic` is not remembered, so it counts for this call only.
    sound->outputVolume = isMusic ? sound->volume : clampVolume(sound->volume * m_volumeAll);
    if (m_output) {
        m_output->setVolume(id, sound->outputVolume);
    }
}

std::vector<std::string> AudioEngine::getActiveFiles() const {
    std::vector<std::string> files;
    // The map is ordered by id and ids only grow, which gives oldest first.
    for (const int id : activeIds()) {
        files.push_back(m_sounds.at(id).file);
    }
    return files;
}

void AudioEngine::stop(int id) {
    // Erases directly instead of asking `find`, because `forgetEndedSounds` needs it to work on
    // sounds that have already ended. A second stop finds nothing and does not reach the device.
    if (m_sounds.erase(id) > 0 && m_output) {
        m_output->stop(id);
    }
}

void AudioEngine::pause(int id) {
    if (getState(id) != AudioState::Playing) {
        return;
    }
    m_sounds[id].pausedAtMicroseconds = Clock::nowMicroseconds();
    if (m_output) {
        m_output->setPaused(id, true);
    }
}

void AudioEngine::resume(int id) {
    if (getState(id) != AudioState::Paused) {
        return;
    }
    Sound& sound = m_sounds[id];
    // Moves the end by the length of the pause: a sound due to end at 10 s, paused at 4 s and
    // resumed at 7 s, now ends at 13 s.
    sound.endsAtMicroseconds += Clock::nowMicroseconds() - *std::exchange(sound.pausedAtMicroseconds, std::nullopt);
    if (m_output) {
        m_output->setPaused(id, false);
    }
}

void AudioEngine::stopAllExcept(const std::vector<int>& ids) {
    for (const int id : activeIds()) {
        if (std::ranges::find(ids, id) == ids.end()) {
            stop(id);
        }
    }
}

void AudioEngine::pauseAllExcept(int id) {
    for (const int other : activeIds()) {
        if (other != id) {
            pause(other);
        }
    }
}

void AudioEngine::resumeAllExcept(int id) {
    for (const int other : activeIds()) {
        if (other != id) {
            resume(other);
        }
    }
}

void AudioEngine::setAllVolume(float volume, int exceptId) {
    m_volumeAll = clampVolume(volume);
    for (const int id : activeIds()) {
        if (id != exceptId) {
            // Passes the sound's own volume, not the heard one, so that repeated changes of the
            // factor do not multiply up.
            setVolume(id, getVolume(id));
        }
    }
}

const AudioEngine::Sound* AudioEngine::find(int id) const {
    const auto entry = m_sounds.find(id);
    return entry == m_sounds.end() || entry->second.hasEnded() ? nullptr : &entry->second;
}

AudioEngine::Sound* AudioEngine::find(int id) {
    return const_cast<Sound*>(std::as_const(*this).find(id));
}

std::vector<int> AudioEngine::activeIds() const {
    std::vector<int> ids;
    for (const auto& [id, sound] : m_sounds) {
        if (!sound.hasEnded()) {
            ids.push_back(id);
        }
    }
    return ids;
}

void AudioEngine::forgetEndedSounds() {
    for (auto entry = m_sounds.begin(); entry != m_sounds.end();) {
        // Steps on before `stop` erases the entry, since erasing from a map invalidates only
        // iterators to the erased element. A sound that ended at 2.0 s is kept until at least 2.5
        // s, so its tail is not cut off.
        const auto& [id, sound] = *entry++;
        if (sound.hasEnded() && Clock::nowMicroseconds() >= sound.endsAtMicroseconds + kDeviceLagMicroseconds) {
            stop(int{id});
        }
    }
}

} // namespace ravok
