#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/sound/sound_template.h"

namespace ravok {

/// Plays sounds by the keys of a table of `Row`s: picks one of a row's files, starts it late or stops it early as the
/// row says, and refuses it while an exclusive key sounds. An unknown key is silent. The game's one is `Common::sound`.
template <class Row>
class RNAudioControllerT {
public:
    enum class PlayState {
        /// Known, but never played.
        Fresh,
        Delayed,
        /// Sounding, to be stopped when its duration runs out.
        Timed,
        /// Sounding until its file ends, or stopped.
        Untimed,
    };

    /// What the controller remembers of a key.
    struct ConParam {
        int effectId = -1;
        float remainDuration = 0.f;
        float remainDelay = 0.f;
        std::string effectKey = "none";
        bool isPause = false;
        bool isLoop = true;
        PlayState state = PlayState::Fresh;
        float volume = 1.f;
    };

    /// The effect's id, or -1 when refused. A delayed effect has no id yet, so the key's previous one is answered.
    int play(const std::string& key);
    /// The same, with these values in place of the row's. A null `row` is looked up.
    int play(const std::string& key, float duration, float delay, bool loop, const Row* row = nullptr,
             float volume = 1.f);
    void stop(const std::string& key);
    /// Stops every looping effect. The music goes on.
    void stopLoops();
    /// Also holds the key's delay or duration.
    void pause(const std::string& key);
    void resume(const std::string& key);
    bool isPlaying(const std::string& key) const;
    void setVolumeFadeTo(const std::string& key, float duration, float targetVolume, float delay = 0.f,
                         bool stopAtEnd = false, std::function<void()> callback = {});

    /// A volume of -1 stands for the row's.
    void playBackgroundMusic(const std::string& key, float volume = -1.f);

    void preloadOne(const std::string& key);
    /// Stops, forgets and unloads every other key.
    void clearAllExcept(const std::vector<std::string>& keys);
    /// Chooses the key's next file; empty for an unknown key.
    std::string getSoundFilePath(const std::string& key, const Row* row = nullptr);

private:
    /// The key's record, which is made if there is none.
    ConParam& getFreeConParam(const std::string& key) { return m_conParamMap[key]; }
    ConParam* findConParam(const std::string& key);
    bool isBlocked(const Row& row);
    void start(ConParam& record);
    void tick(float dt);

    std::map<std::string, ConParam> m_conParamMap;
    /// How many keys use each registered file.
    std::map<std::string, int> m_fileRefMap;
    std::map<std::string, int> m_lastIndexMap;
};

extern template class RNAudioControllerT<SoundTemplate>;

} // namespace ravok
