#include "platform/audio/audio_output.h"
#include "platform/audio/mp3.h"
#include "platform/core/log.h"
#include "platform/files/file_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace ravok {
namespace {

constexpr int kMixerChannels = 48;
// 23 ms: short enough that a snip is heard with its tap, long enough for a slow device.
constexpr int kBufferFrames = 1024;
constexpr int kNoChannel = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

int mixerLoops(bool loop) {
    return loop ? -1 : 0;
}

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() : m_decoder([this](const std::stop_token& stop) { decodeQueuedFiles(stop); }) {}

    ~SdlAudioOutput() override {
        m_decoder.request_stop();
        m_decoder.join();
        m_music.reset();
        m_voices.clear();
        m_clips.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& path) override {
        const std::lock_guard lock(m_mutex);
        request(path);
    }

    void unload(const std::string& path) override {
        const std::lock_guard lock(m_mutex);
        std::erase(m_queue, path);
        m_clips.erase(path);
        for (auto& [id, voice] : m_voices) {
            if (voice.path == path) {
                voice.silence();
            }
        }
    }

    void playEffect(int id, const std::string& path, bool loop, float volume) override {
        const std::lock_guard lock(m_mutex);
        request(path);
        // A sound that is waited for goes ahead of those that are merely preloaded.
        if (std::erase(m_queue, path) > 0) {
            m_queue.push_front(path);
        }
        m_voices[id] = {.path = path, .loops = loop, .volume = volume};
        startWaitingVoices();
    }

    void playMusic(int id, const std::string& path, bool loop, float volume) override {
        // The mixer streams from memory for as long as the music plays, so the bytes go only after the music.
        m_music.reset();
        m_musicBytes = FileSystem::instance().read(path).value_or("");
        m_music.reset(Mix_LoadMUSType_RW(SDL_RWFromConstMem(m_musicBytes.data(), static_cast<int>(m_musicBytes.size())),
                                         MUS_MP3, 1));
        m_musicId = id;
        Mix_VolumeMusic(mixerVolume(volume));
        if (!m_music || Mix_PlayMusic(m_music.get(), mixerLoops(loop)) != 0) {
            logError("audio", "cannot play %s: %s", path.c_str(), Mix_GetError());
        }
    }

    void setVolume(int id, float volume) override {
        if (id == m_musicId) {
            Mix_VolumeMusic(mixerVolume(volume));
        }
        changeVoice(id, [volume](Voice& voice) { voice.volume = volume; });
    }

    void setPaused(int id, bool paused) override {
        if (id == m_musicId) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
        changeVoice(id, [paused](Voice& voice) { voice.isPaused = paused; });
    }

    void stop(int id) override {
        if (id == m_musicId) {
            m_music.reset();
        }
        const std::lock_guard lock(m_mutex);
        if (const auto entry = m_voices.extract(id); entry && entry.mapped().channel != kNoChannel) {
            Mix_HaltChannel(entry.mapped().channel);
        }
    }

private:
    /// Kept as the file has it, which for the effects is mono: half the memory of the device's layout.
    using Clip = RecordedSound;

    struct Voice {
        std::string path;
        bool loops = false;
        float volume = 1.f;
        bool isPaused = false;
        int channel = kNoChannel;
        /// The clip in the device's layout, only while it plays.
        std::vector<std::int16_t> samples;
        /// Freeing it halts the channel, so it goes before the samples.
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};

        void silence() {
            chunk.reset();
            samples = {};
        }
    };

    static std::vector<std::int16_t> inDeviceLayout(const Clip& clip) {
        if (clip.channels == kSampleChannels) {
            return clip.samples;
        }
        std::vector<std::int16_t> samples;
        samples.reserve(clip.samples.size() * kSampleChannels);
        for (const std::int16_t sample : clip.samples) {
            samples.insert(samples.end(), kSampleChannels, sample);
        }
        return samples;
    }

    void request(const std::string& path) {
        if (m_clips.try_emplace(path).second) {
            m_queue.push_back(path);
            m_queueChanged.notify_one();
        }
    }

    template <class Change>
    void changeVoice(int id, Change change) {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_voices.find(id);
        if (entry == m_voices.end()) {
            return;
        }
        Voice& voice = entry->second;
        change(voice);
        if (voice.channel == kNoChannel) {
            startWaitingVoices();
            return;
        }
        Mix_Volume(voice.channel, mixerVolume(voice.volume));
        voice.isPaused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    }

    int freeChannel() const {
        for (int channel = 0; channel < kMixerChannels; ++channel) {
            if (std::ranges::none_of(m_voices,
                                     [channel](const auto& entry) { return entry.second.channel == channel; })) {
                return channel;
            }
        }
        return kNoChannel;
    }

    void startWaitingVoices() {
        for (auto entry = m_voices.begin(); entry != m_voices.end();) {
            Voice& voice = entry->second;
            const auto clip = m_clips.find(voice.path);
            if (voice.channel != kNoChannel || voice.isPaused || clip == m_clips.end() ||
                clip->second.samples.empty()) {
                ++entry;
                continue;
            }
            voice.channel = freeChannel();
            if (voice.channel == kNoChannel) {
                // One more sound in such a din would not be missed, but one that started late would be noticed.
                entry = m_voices.erase(entry);
                continue;
            }
            voice.samples = inDeviceLayout(clip->second);
            voice.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.samples.data()),
                                                static_cast<Uint32>(voice.samples.size() * sizeof(std::int16_t))));
            Mix_Volume(voice.channel, mixerVolume(voice.volume));
            Mix_PlayChannel(voice.channel, voice.chunk.get(), mixerLoops(voice.loops));
            ++entry;
        }
    }

    void decodeQueuedFiles(const std::stop_token& stop) {
        std::unique_lock lock(m_mutex);
        while (m_queueChanged.wait(lock, stop, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
            const std::string path = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            RecordedSound sound = decodeMp3AsRecorded(path);
            lock.lock();

            const auto entry = m_clips.find(path);
            if (entry == m_clips.end() || !entry->second.samples.empty() || sound.samples.empty()) {
                continue;
            }
            entry->second = std::move(sound);
            startWaitingVoices();
        }
    }

    std::string m_musicBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, &Mix_FreeMusic};
    int m_musicId = 0;

    // Shared with the decoder.
    std::mutex m_mutex;
    std::condition_variable_any m_queueChanged;
    std::deque<std::string> m_queue;
    std::map<std::string, Clip> m_clips;
    std::map<int, Voice> m_voices;

    std::jthread m_decoder;
};

/// Without a sound card ALSA prints a screenful of errors by itself, even the verbose log has no use for them: the one
/// line that `AudioOutput::open` writes says all there is to say.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Its library is left loaded, or it would forget the handler whenever SDL lets go of it.
void keepAlsaQuiet() {
    using SetErrorHandler = int (*)(decltype(&ignoreAlsaError));
    static void* const s_alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = s_alsa ? SDL_LoadFunction(s_alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<SetErrorHandler>(setHandler)(ignoreAlsaError);
    }
}

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::open() {
    keepAlsaQuiet();
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so that decoded samples can be mixed as they are.
    if (!hasAudio ||
        Mix_OpenAudioDevice(kSampleRateHz, AUDIO_S16SYS, kSampleChannels, kBufferFrames, nullptr, 0) != 0) {
        // Shown whether or not the log is verbose, since a child may be waiting for a sound.
        logError("audio", "no sound device: the game plays silently");
        if (hasAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }
    Mix_AllocateChannels(kMixerChannels);
    return std::make_unique<SdlAudioOutput>();
}

} // namespace ravok
