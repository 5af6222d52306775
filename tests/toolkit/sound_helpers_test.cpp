/*
 * Plays music and effects through KZUtils and checks the volume that AudioEngine really puts out.
 * An effect has to be registered under a key before it can be played by that key, and a playing
 * sound is then addressed by its id. Mute switches, fades and host interruptions all act on the
 * output volume, while the volume asked for is remembered and comes back later. The last test uses
 * an engine of its own with a real output device, to show that scrambled files can be decoded and
 * heard.
 */
#include "platform/audio/audio_engine.h"
#include "platform/audio/mp3.h"
#include "platform/files/file_system.h"
#include "platform/files/key_value_store.h"
#include "platform/scene/director.h"
#include "support/game_test.h"
#include "toolkit/sprites/kz_button.h"
#include "toolkit/utils/kz_utils.h"
#include "toolkit/utils/rn_decrypt_file_utils.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace ravok {
namespace {

constexpr const char* kMusic = "sound/BGM1.mp3";
constexpr const char* kClick = "sound/button.mp3";
constexpr const char* kPop = "sound/popup.mp3";

class SoundHelpers : public GameTest {
protected:
    // Without a key of its own an effect goes by its file name, less folder and extension, so this
    // one is played as "button".
    SoundHelpers() { KZUtils::addEffect(kClick); }

    static int loopClick(float volume = 1.f) { return KZUtils::playEffect("button", true, volume); }
    // What reaches the ear after muting and fading, not the volume that was asked for.
    static float heard(int id) { return AudioEngine::instance().getOutputVolume(id); }
};

TEST_F(SoundHelpers, TheSameMusicIsNotRestartedAndOutlastsTheEffects) {
    const int music = KZUtils::playBackgroundMusic(kMusic);
    const int click = loopClick();
    EXPECT_EQ(KZUtils::playBackgroundMusic(kMusic), music);

    KZUtils::pauseAllEffect();
    EXPECT_TRUE(KZUtils::isEffectPaused(click));
    // Music is no effect here: the call stops the paused click but leaves the music playing.
    KZUtils::stopAllEffectExcept({});
    EXPECT_FALSE(KZUtils::isEffectPlayingOrPaused(click));
    EXPECT_TRUE(KZUtils::isEffectPlaying(music));

    KZUtils::stopBackgroundMusic();
    // Ids rise, so a larger one proves that the music was started afresh after the stop.
    EXPECT_GT(KZUtils::playBackgroundMusic(kMusic), music);
}

TEST_F(SoundHelpers, SavedMuteSwitchesHoldAndUnmutingBringsBackEachVolume) {
    // The switches are written straight to the store, as if an earlier run had saved them.
    KeyValueStore::instance().setInt("isBGMusicMute", 1);
    KeyValueStore::instance().setInt("isEffectMute", 1);
    const int music = KZUtils::playBackgroundMusic(kMusic, 0.8f);
    const int click = loopClick(0.5f);
    EXPECT_TRUE(KZUtils::isEffectPlaying(click));
    // Volumes are not negative, so a sum of zero means that both sounds are silent. They still
    // play, which lets unmuting bring them back.
    EXPECT_EQ(heard(music) + heard(click), 0.f);

    KZUtils::setIsBGMusicMute(false);
    EXPECT_FLOAT_EQ(heard(music), 0.8f);
    EXPECT_EQ(heard(click), 0.f);
    KZUtils::setIsEffectMute(false);
    EXPECT_FLOAT_EQ(heard(click), 0.5f);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(KeyValueStore::instance().getInt("isEffectMute", -1), 0);
}

TEST_F(SoundHelpers, ClearingKeepsACustomKeyWithItsFile) {
    KZUtils::addEffect("bubble", kPop);
    KZUtils::addEffect("sound/nowhere.mp3");
    const int click = loopClick();
    // The exception is given as a file, not a key, and still protects the entry called "bubble".
    // The click is stopped and its key forgotten, so that playing it again gives -1.
    KZUtils::clearAllEffectExcept({kPop});

    EXPECT_FALSE(KZUtils::isEffectPlayingOrPaused(click));
    EXPECT_EQ(KZUtils::getEffectFileNameByKey("bubble"), kPop);
    EXPECT_EQ(loopClick(), -1);
    EXPECT_EQ(KZUtils::playEffect("nowhere"), -1);
}

TEST_F(SoundHelpers, AFadeWaitsFallsAndStopsUnlessItIsBroken) {
    const int faded = loopClick();
    const int kept = loopClick();
    int completions = 0;
    // The fade lasts 1 second after a wait of 0.5. At 0.4 seconds the volume is untouched, at 1.0
    // it is halfway down, and at 1.5 the sound stops.
    KZUtils::stopEffectFadeOut(faded, 1.f, 0.5f, [&] { ++completions; });
    // Adds 10 instead of 1, so that the final count shows which of the two completions ran.
    const std::string key = KZUtils::stopEffectFadeOut(kept, 1.f, 0.5f, [&] { completions += 10; });
    advance(0.4f);
    EXPECT_EQ(heard(faded), 1.f);
    advance(0.6f);
    // A broken fade leaves the sound playing at the volume it had reached, about 0.5, and its
    // completion is not called.
    KZUtils::breakEffectVolumeFade(key);
    advance(2.f);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(KZUtils::isEffectPlayingOrPaused(faded));
    EXPECT_NEAR(heard(kept), 0.5f, 0.05f);
}

TEST_F(SoundHelpers, AFadeOfNothingOnlyCompletesAndMutedMusicStaysSilent) {
    bool completed = false;
    // No sound has the id -1, yet the caller still gets its completion.
    KZUtils::stopEffectFadeOut(-1, 0.f, 0.f, [&] { completed = true; });
    advanceFrames();
    EXPECT_TRUE(completed);
    EXPECT_EQ(KZUtils::getBackgroundMusicVolume(), 1.f);

    KZUtils::setIsBGMusicMute(true);
    const int music = KZUtils::playBackgroundMusic(kMusic, 0.2f);
    KZUtils::setEffectVolumeFadeTo(music, 0.5f, 0.9f, 0.f, false);
    // One second covers the whole fade of 0.5, which goes on unheard and sets the volume that
    // unmuting reveals.
    EXPECT_FALSE(advanceUntil([&] { return heard(music) > 0.f; }, 1.f));
    KZUtils::setIsBGMusicMute(false);
    EXPECT_FLOAT_EQ(heard(music), 0.9f);
}

TEST_F(SoundHelpers, AFadeOfTheMusicGoesOnFromWhereABrokenOneLeftIt) {
    const int music = KZUtils::playBackgroundMusic(kMusic, 1.f);
    const std::string key = KZUtils::stopEffectFadeOut(music, 1.f, 0.f);
    advance(0.5f);
    KZUtils::breakEffectVolumeFade(key);
    KZUtils::stopEffectFadeOut(music, 1.f, 0.f);
    // The first fade was broken at about 0.5. If the second began again from full volume, it would
    // be heard above 0.55 at once.
    EXPECT_FALSE(advanceUntil([&] { return heard(music) > 0.55f; }, 0.5f));
}

TEST_F(SoundHelpers, AButtonPlaysItsClickSound) {
    // A second key for a file that is already registered.
    KZUtils::addEffect("ok", kClick);
    KZButton* button = addToScene(KZButton::create());
    button->setContentSize({200.f, 200.f});
    button->setPosition(300.f, 300.f);
    button->setClickAble(true);
    button->setClickSoundName("ok");
    tap({300.f, 300.f});
    EXPECT_EQ(AudioEngine::instance().getActiveFiles(), std::vector<std::string>{kClick});
}

TEST_F(SoundHelpers, FullScreenContentOfTheHostSilencesAndStopsTheGame) {
    const int music = KZUtils::playBackgroundMusic(kMusic, 0.8f);
    const int click = loopClick(0.5f);
    KZUtils::onHostResult(0, {}, HostAction::FullScreenContentStarted);
    EXPECT_EQ(heard(music) + heard(click), 0.f);
    EXPECT_TRUE(Director::instance().isPaused());

    KZUtils::onHostResult(0, {}, HostAction::FullScreenContentEnded);
    // Each sound returns to its own volume, not to a common one.
    EXPECT_FLOAT_EQ(heard(music), 0.8f);
    EXPECT_FLOAT_EQ(heard(click), 0.5f);
    EXPECT_FALSE(Director::instance().isPaused());
}

TEST_F(SoundHelpers, ScrambledSoundsAreUnscrambledAsTheyAreRead) {
    RNDecryptFileUtils& scrambler = *RNDecryptFileUtils::getInstance();
    ASSERT_TRUE(scrambler.setDecryptEnabled(true, "open sesame"));
    // The scrambler is shared by the whole process. Its destructor-driven reset also runs if an
    // assertion leaves the test early, so later tests read plain files again.
    struct SwitchOff {
        ~SwitchOff() { RNDecryptFileUtils::getInstance()->setDecryptEnabled(false); }
    } switchOff;
    FileSystem& files = FileSystem::instance();
    // Scrambles the bytes in place and writes them under a new name in the data folder, leaving
    // the original as it was.
    const auto scrambledCopy = [&](const std::string& file) {
        std::string bytes = files.read(file).value();
        scrambler.encryptData(bytes);
        const std::string copy = dataDir() + "scrambled_" + file.substr(file.rfind('/') + 1);
        files.write(copy, bytes);
        return copy;
    };
    const std::string music = scrambledCopy(kMusic);
    const std::string click = scrambledCopy(kClick);

    AudioEngine audio;
    EXPECT_EQ(audio.getDuration(music), audio.getDuration(kMusic));
    EXPECT_EQ(decodeMp3(click), decodeMp3(files.fullPath(kClick)));
    EXPECT_THAT(logged(LogLevel::Error), testing::IsEmpty());

    const std::string recording = dataDir() + "device.raw";
    // SDL's disk driver writes the output to a file instead of a sound card. Both variables have
    // to be set before openDevice().
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // Silence is written as zero bytes, so any other byte proves that sound came out. The file may
    // not exist yet, which counts as silence.
    const auto wasHeard = [&] {
        const std::string bytes = files.read(recording).value_or("");
        return std::ranges::any_of(bytes, [](char byte) { return byte != 0; });
    };
    for (const bool isMusic : {false, true}) {
        ASSERT_TRUE(audio.openDevice());
        audio.play(isMusic ? music : click, true, 1.f, isMusic);
        // The device runs in real time, so the wait uses the steady clock and ends after five
        // seconds at the latest.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!wasHeard() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(wasHeard()) << (isMusic ? "music" : "effect");
        audio.closeDevice();
        // Otherwise the music's turn would pass on the bytes the effect left behind.
        files.remove(recording);
    }
    EXPECT_THAT(logged(LogLevel::Error), testing::IsEmpty());
}

} // namespace
} // namespace ravok
