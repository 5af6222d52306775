#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ravok {

class AudioOutput;

enum class AudioState { Unknown = -1, Initialising = 0, Playing = 1, Paused = 2 };

/// Plays MP3 files and keeps track of what is sounding.
///
/// Whether a sound is still playing is judged by its length and the game's clock, never by the device, so the game
/// behaves the same muted, without a sound card and in tests. No call decodes: effects are decoded on a worker and
/// music is streamed. Ids start at 1 and are never reused; a stale one is ignored. Main thread only.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    static AudioEngine& instance();

    AudioEngine();
    ~AudioEngine();

    /// Makes sounds audible from now on. Without a device this logs one line, answers false and the game runs silently.
    bool openDevice();
    /// Stops every sound, joins the decoder and lets go of the device.
    void closeDevice();

    /// The new sound's id, or `kInvalidId` when the file is missing or no MP3. Music ignores the global factor, and
    /// only the latest piece is heard.
    int play(const std::string& file, bool loop = false, float volume = 1.f, bool isMusic = false);
    /// Starts decoding the file, so that its first play sounds at once.
    void preload(const std::string& file);
    /// Stops every sound of the file and frees its samples.
    void uncache(const std::string& file);
    /// The length in seconds; nothing when the file is missing or no MP3.
    std::optional<double> getDuration(const std::string& file);

    AudioState getState(int id) const;
    /// The sound's own volume, without the global factor; 0 for a stale id.
    float getVolume(int id) const;
    /// The volume that is heard.
    float getOutputVolume(int id) const;
    void setVolume(int id, float volume, bool isMusic = false);
    /// The file of every sound that is playing or paused, oldest first.
    std::vector<std::string> getActiveFiles() const;

    void stop(int id);
    void pause(int id);
    void resume(int id);
    void stopAll() { stopAllExcept(kInvalidId); }
    void pauseAll() { pauseAllExcept(kInvalidId); }
    void resumeAll() { resumeAllExcept(kInvalidId); }
    void stopAllExcept(int id) { stopAllExcept(std::vector{id}); }
    void stopAllExcept(const std::vector<int>& ids);
    void pauseAllExcept(int id);
    void resumeAllExcept(int id);

    /// Sets the global factor, within 0..1, and applies it to every sound but `exceptId`.
    void setAllVolume(float volume, int exceptId = kInvalidId);
    /// Sets the global factor for sounds to come.
    void setAllVolumeValue(float volume) { m_volumeAll = volume; }

private:
    struct Sound {
        std::string file;
        float volume = 1.f;
        float outputVolume = 1.f;
        bool loops = false;
        std::int64_t endsAtMicroseconds = 0;
        std::optional<std::int64_t> pausedAtMicroseconds;

        bool hasEnded() const;
    };

    const Sound* find(int id) const;
    Sound* find(int id);
    std::vector<int> activeIds() const;
    std::optional<double> durationAt(const std::string& path);
    void forgetEndedSounds();

    std::unique_ptr<AudioOutput> m_output;
    std::map<int, Sound> m_sounds;
    std::unordered_map<std::string, std::optional<double>> m_durations;
    int m_lastId = 0;
    float m_volumeAll = 1.f;
};

} // namespace ravok
