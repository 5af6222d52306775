#include "platform/audio/audio_engine.h"
#include "platform/files/file_system.h"
#include "support/game_test.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace ravok {
namespace {

constexpr const char* kBell = "sound/door_bell.mp3";

class Audio : public GameTest {
protected:
    AudioEngine audio;
};

TEST_F(Audio, ASoundEndsByTheGameClockWithoutADeviceAndAPauseStopsItsTime) {
    const float seconds = static_cast<float>(audio.getDuration(kBell).value());
    const int id = audio.play(kBell, false, 0.f);
    EXPECT_EQ(id, 1);
    advance(seconds - 0.1f);
    audio.pauseAll();
    advance(5.f);
    EXPECT_EQ(audio.getState(id), AudioState::Paused);
    audio.resumeAll();
    EXPECT_EQ(audio.getState(id), AudioState::Playing);
    advance(0.2f);
    EXPECT_EQ(audio.getState(id), AudioState::Unknown);
    audio.pause(id);
    EXPECT_EQ(audio.getState(id), AudioState::Unknown);
    EXPECT_EQ(audio.play(kBell), 2);
}

TEST_F(Audio, AMalformedFileIsLoggedAndRefused) {
    const std::string path = dataDir() + "broken.mp3";
    ASSERT_TRUE(FileSystem::instance().write(path, std::string(3000, 'x')));
    EXPECT_EQ(audio.play(path), AudioEngine::kInvalidId);
    EXPECT_NE(logged(LogLevel::Error).at(0).find("broken.mp3"), std::string::npos);
}

TEST_F(Audio, EffectsAndMusicReachTheDevice) {
    const std::string recording = dataDir() + "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto wasHeard = [&] {
        const std::string bytes = FileSystem::instance().read(recording).value_or("");
        return std::ranges::any_of(bytes, [](char byte) { return byte != 0; });
    };
    for (const bool isMusic : {false, true}) {
        ASSERT_TRUE(audio.openDevice());
        EXPECT_FALSE(wasHeard());
        audio.play(isMusic ? "sound/BGM1.mp3" : kBell, true, 1.f, isMusic);
        for (int tries = 0; tries < 1000 && !wasHeard(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(wasHeard()) << (isMusic ? "music" : "effect");
        audio.closeDevice();
    }
}

} // namespace
} // namespace ravok
