#pragma once

#include <memory>
#include <string>

namespace ravok {

/// The sound device, below `AudioEngine`. Files are given by full path and sounds by the engine's ids.
class AudioOutput {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioOutput> open();

    virtual ~AudioOutput() = default;

    virtual void preload(const std::string& path) = 0;
    virtual void unload(const std::string& path) = 0;

    /// An effect whose file is still being decoded starts as soon as it is ready.
    virtual void playEffect(int id, const std::string& path, bool loop, float volume) = 0;
    /// Streams the file in place of the music that was playing.
    virtual void playMusic(int id, const std::string& path, bool loop, float volume) = 0;

    virtual void setVolume(int id, float volume) = 0;
    virtual void setPaused(int id, bool paused) = 0;
    virtual void stop(int id) = 0;
};

} // namespace ravok
