/*
 * Plays sounds by key, taking files, delay, duration, volume and exclusions from the key's table
 * row. play() loads the files, fills the key's record and either starts the sound or leaves it to
 * tick(), which counts delays and durations down. A record is Delayed before its start, Timed
 * while a duration limits it, and Untimed otherwise, when only the host knows whether it still
 * sounds. Files are counted across keys, so that keys can share them.
 */
#include "shell/sound/rn_audio_controller.h"

#include <algorithm>

#include "platform/action/scheduler.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "shell/config/config_data_template.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// Delays and durations are checked only this often, so they can run over by up to about a tenth of
// a second.
constexpr float kTickSeconds = 0.1f;
// Given to playBackgroundMusic(), this means the volume from the row.
constexpr float kRowVolume = -1.f;

/// One of 0 to `count` - 1, but not `previous`.
int randomIndexExcept(int count, int previous) {
    if (count < 2) {
        return 0;
    }
    // Draws from one number fewer and steps over the previous one: with a count of 4 and a
    // previous 1, the draws 0, 1 and 2 become 0, 2 and 3, all equally likely.
    const int index = Random::below(count - 1);
    return index < previous ? index : index + 1;
}

} // namespace

template <class Row>
int RNAudioControllerT<Row>::play(const std::string& key) {
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    return row ? play(key, row->duration, row->delay, row->loop, row, row->volume) : -1;
}

template <class Row>
int RNAudioControllerT<Row>::play(const std::string& key, float duration, float delay, bool loop, const Row* row,
                                  float volume) {
    // The tick starts with the first call and serves all keys from then on.
    if (!m_isScheduled) {
        m_isScheduled = true;
        KZUtils::randomize();
        Scheduler::instance().schedule(this, "tick", kTickSeconds, [this](float dt) { tick(dt); });
    }
    row = row ? row : ConfigDataTemplate<Row>::Tem(key);
    // A blocked sound is dropped, not queued, and its key's record stays as it was.
    if (!row || isBlocked(*row)) {
        return -1;
    }

    // Must come before getFreeConParam(): preloadOne() takes an existing record as a sign that the
    // files are loaded, and would skip them.
    preloadOne(key);
    ConParam& record = getFreeConParam(key);
    // The file is chosen now even for a delayed sound, so calls move through the row's files in
    // the order they are made.
    record.effectKey = KZUtils::getEffectKeyByFileName(getSoundFilePath(key, row));
    record.remainDuration = duration;
    record.remainDelay = delay;
    record.isPause = false;
    record.isLoop = loop;
    record.volume = volume;
    if (delay > 0.f) {
        record.state = PlayState::Delayed;
    } else {
        start(record);
    }
    // A sound with a delay gets its own id only in start(), which is why stopping and pausing go
    // by key.
    return record.effectId;
}

template <class Row>
void RNAudioControllerT<Row>::stop(const std::string& key) {
    if (ConParam* record = findConParam(key)) {
        record->isPause = false;
        // Also cancels a sound still waiting for its delay, since tick() starts nothing that is
        // not Delayed.
        record->state = PlayState::Untimed;
        KZUtils::stopEffect(record->effectId);
    }
}

template <class Row>
void RNAudioControllerT<Row>::stopLoops() {
    // stop() changes a record but adds or removes none, so it may be called while going through
    // the map.
    for (const auto& [key, record] : m_conParamMap) {
        if (record.isLoop) {
            stop(key);
        }
    }
}

template <class Row>
void RNAudioControllerT<Row>::pause(const std::string& key) {
    if (ConParam* record = findConParam(key)) {
        // Enough for a delayed sound, which the host does not have yet: tick() passes over paused
        // records, so the remaining delay stands still.
        record->isPause = true;
        if (record->state != PlayState::Delayed) {
            KZUtils::pauseEffect(record->effectId);
        }
    }
}

template <class Row>
void RNAudioControllerT<Row>::resume(const std::string& key) {
    if (ConParam* record = findConParam(key)) {
        record->isPause = false;
        if (record->state != PlayState::Delayed) {
            KZUtils::resumeEffect(record->effectId);
        }
    }
}

template <class Row>
bool RNAudioControllerT<Row>::isPlaying(const std::string& key) const {
    const auto entry = m_conParamMap.find(key);
    if (entry == m_conParamMap.end()) {
        return false;
    }
    const ConParam& record = entry->second;
    // A timed sound counts as playing until its duration runs out, even if its file is shorter:
    // one second of sound with a duration of 3 counts for three.
    return record.state == PlayState::Timed ? !record.isPause : KZUtils::isEffectPlaying(record.effectId);
}

template <class Row>
void RNAudioControllerT<Row>::setVolumeFadeTo(const std::string& key, float duration, float targetVolume, float delay,
                                              bool stopAtEnd, std::function<void()> callback) {
    const ConParam* record = findConParam(key);
    KZUtils::setEffectVolumeFadeTo(record ? record->effectId : -1, duration, targetVolume, delay, stopAtEnd,
                                   [this, key, stopAtEnd, callback = std::move(callback)] {
                                       if (stopAtEnd) {
                                           // Brings the record into line with the host, or a timed
                                           // one would go on counting and still block others after
                                           // the fade.
                                           stop(key);
                                       }
                                       if (callback) {
                                           callback();
                                       }
                                   });
}

template <class Row>
void RNAudioControllerT<Row>::playBackgroundMusic(const std::string& key, float volume) {
    if (const Row* row = ConfigDataTemplate<Row>::Tem(key)) {
        KZUtils::playBackgroundMusic(getSoundFilePath(key, row), volume == kRowVolume ? row->volume : volume);
    }
}

template <class Row>
void RNAudioControllerT<Row>::preloadOne(const std::string& key) {
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    if (!row || findConParam(key)) {
        return;
    }
    // Made before the files are looked at, so a row without files is reported once and not at each
    // play.
    getFreeConParam(key);
    if (row->files.empty()) {
        // A row that names no file is as silent as one whose file is missing, and said as plainly.
        logDebug("KZUtils", "WARNING addEffect: Not found sound file for %s", key.c_str());
        logMissing("sound", key);
    }
    for (const std::string& file : row->files) {
        // The first key to name a file loads it; a second one only raises the count to 2.
        if (++m_fileRefMap[file] == 1) {
            KZUtils::addEffect(file);
        }
    }
}

template <class Row>
void RNAudioControllerT<Row>::clearAllExcept(const std::vector<std::string>& keys) {
    // Gathered as files, because one that a kept key shares with a dropped key has to stay.
    std::vector<std::string> keptFiles;
    for (const std::string& key : keys) {
        if (const Row* row = ConfigDataTemplate<Row>::Tem(key)) {
            keptFiles.insert(keptFiles.end(), row->files.begin(), row->files.end());
        }
    }
    std::erase_if(m_conParamMap,
                  [&keys](const auto& entry) { return std::ranges::find(keys, entry.first) == keys.end(); });
    KZUtils::clearAllEffectExcept(keptFiles);
    m_fileRefMap.clear();
    // Rows played in order begin again at their first file, those of kept keys included.
    m_lastIndexMap.clear();
}

template <class Row>
std::string RNAudioControllerT<Row>::getSoundFilePath(const std::string& key, const Row* row) {
    row = row ? row : ConfigDataTemplate<Row>::Tem(key);
    if (!row || row->files.empty()) {
        return {};
    }
    const int count = static_cast<int>(row->files.size());
    // One lookup both finds the last index and tells whether the key was played before; a new
    // entry has no previous file to avoid or follow.
    const auto [last, isFirstPlay] = m_lastIndexMap.try_emplace(key, 0);
    int& index = last->second;
    if (row->mode == Row::Mode::Order) {
        // Three files play as 0, 1, 2 and then 0 again.
        index = isFirstPlay ? 0 : (index + 1) % count;
    } else if (row->mode == Row::Mode::NoRepetitionRandom && !isFirstPlay) {
        index = randomIndexExcept(count, index);
    } else {
        // Also serves the first play of a row without repetition, when there is nothing to leave
        // out yet.
        index = Random::below(count);
    }
    return row->files[index];
}

template <class Row>
auto RNAudioControllerT<Row>::findConParam(const std::string& key) -> ConParam* {
    const auto entry = m_conParamMap.find(key);
    return entry == m_conParamMap.end() ? nullptr : &entry->second;
}

template <class Row>
bool RNAudioControllerT<Row>::isBlocked(const Row& row) {
    return std::ranges::any_of(row.exclusive, [this](const std::string& key) {
        // Paused sounds block as well: a timed one by its state, others by the host's answer.
        const ConParam* record = findConParam(key);
        return record && (record->state == PlayState::Timed || KZUtils::isEffectPlayingOrPaused(record->effectId));
    });
}

template <class Row>
void RNAudioControllerT<Row>::start(ConParam& record) {
    record.effectId = KZUtils::playEffect(record.effectKey, record.isLoop, record.volume);
    // A duration of zero or less sets no limit, so such a loop runs until it is stopped.
    record.state = record.remainDuration > 0.f ? PlayState::Timed : PlayState::Untimed;
}

template <class Row>
void RNAudioControllerT<Row>::tick(float dt) {
    for (auto& [key, record] : m_conParamMap) {
        if (record.isPause) {
            continue;
        }
        if (record.state == PlayState::Delayed) {
            record.remainDelay -= dt;
            // A delay of 0.25 s ends at the third tick. The duration is first counted down at the
            // tick after that, as a record takes one branch at a time.
            if (record.remainDelay <= 0.f) {
                start(record);
            }
        } else if (record.state == PlayState::Timed) {
            record.remainDuration -= dt;
            if (record.remainDuration < 0.f) {
                stop(key);
            }
        }
    }
}

// The member functions are defined here and not in the header, so each further row type needs a
// line like this one to link.
template class RNAudioControllerT<SoundTemplate>;

} // namespace ravok
