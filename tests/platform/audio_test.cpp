/*
 * Checks the audio engine with and without an output device. Without one, sounds take their time
 * from the game clock, which the tests move by hand. With one, SDL's disk driver writes the
 * samples that would be played to a file, and the tests read it until the sound appears. That
 * driver and its file are chosen through the environment, which must be set before openDevice().
 */
#include "platform/audio/audio_engine.h"
#include "platform/audio/mp3.h"
#include "platform/files/file_system.h"
#include "support/game_test.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace ravok {
namespace {

constexpr const char* kBell = "sound/door_bell.mp3";

class Audio : public GameTest {
protected:
    // Each test gets a new engine, so its ids count from 1.
    AudioEngine audio;
};

TEST_F(Audio, ASoundEndsByTheGameClockWithoutADeviceAndAPauseStopsItsTime) {
    const float seconds = static_cast<float>(audio.getDuration(kBell).value());
    const int id = audio.play(kBell, false, 0.f);
    EXPECT_EQ(id, 1);
    // Stops 0.1 seconds short of the end. The five seconds under pause must not count, so the
    // sound still plays on resuming, and 0.2 more seconds carry it past its end.
    advance(seconds - 0.1f);
    audio.pauseAll();
    advance(5.f);
    EXPECT_EQ(audio.getState(id), AudioState::Paused);
    audio.resumeAll();
    EXPECT_EQ(audio.getState(id), AudioState::Playing);
    advance(0.2f);
    EXPECT_EQ(audio.getState(id), AudioState::Unknown);
    // Pausing a sound that has ended must not bring its id back, and the next sound gets a new id.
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
        // Silence is written as zero bytes, so a single other byte is proof of sound.
        return std::ranges::any_of(bytes, [](char byte) { return byte != 0; });
    };
    for (const bool isMusic : {false, true}) {
        ASSERT_TRUE(audio.openDevice());
        // Opening the device starts the file anew, so the effect of the first round cannot pass
        // for the music of the second.
        EXPECT_FALSE(wasHeard());
        // The sound loops, so it cannot be over before the file shows it.
        audio.play(isMusic ? "sound/BGM1.mp3" : kBell, true, 1.f, isMusic);
        // The disk driver works in real time, which the game clock does not move: up to 1000 waits
        // of 20 ms, some 20 seconds.
        for (int tries = 0; tries < 1000 && !wasHeard(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(wasHeard()) << (isMusic ? "music" : "effect");
        audio.closeDevice();
    }
}

TEST_F(Audio, AMonoEffectIsKeptAsMonoAndReachesTheDeviceAsItsStereoDecoding) {
    const std::string path = FileSystem::instance().fullPath(kBell);
    const RecordedSound kept = decodeMp3AsRecorded(path);
    const std::vector<std::int16_t> stereo = decodeMp3(path);
    ASSERT_EQ(kept.channels, 1);
    // The mono recording holds one sample where the stereo decoding holds one for each channel.
    ASSERT_EQ(kept.samples.size() * kSampleChannels, stereo.size());

    const std::string recording = dataDir() + "mono.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // Both begin at their first sound, a whole frame apart from the silence before it.
    const auto firstSound = [](const std::vector<std::int16_t>& samples) {
        const auto found = std::ranges::find_if(samples, [](std::int16_t sample) { return sample != 0; });
        // The division rounds down to the start of a frame: with two channels, a first sound at
        // index 5 gives 4. For nothing but silence the result is the end of the samples.
        return (found - samples.begin()) / kSampleChannels * kSampleChannels;
    };
    const auto decodedFrom = firstSound(stereo);
    const auto length = std::ssize(stereo) - decodedFrom;
    std::vector<std::int16_t> heard;
    // Reads the file afresh on each call, as it grows while the sound plays. The silence in front
    // is not counted, because its length depends on when the sound was started.
    const auto hasHeardItAll = [&] {
        const std::string bytes = FileSystem::instance().read(recording).value_or("");
        heard.resize(bytes.size() / sizeof(std::int16_t));
        if (!heard.empty()) {
            std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(std::int16_t));
        }
        return std::ssize(heard) - firstSound(heard) >= length;
    };
    ASSERT_TRUE(audio.openDevice());
    audio.play(kBell, false, 1.f);
    for (int tries = 0; tries < 1000 && !hasHeardItAll(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    audio.closeDevice();
    // Fetches the finished file once more. It must stop the test on failure, since the comparison
    // below reads as many samples from heard as the decoding has left.
    ASSERT_TRUE(hasHeardItAll());
    const auto heardFrom = firstSound(heard);
    EXPECT_TRUE(std::equal(stereo.begin() + decodedFrom, stereo.end(), heard.begin() + heardFrom));
}

} // namespace
} // namespace ravok
