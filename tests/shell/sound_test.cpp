/*
 * Plays sound keys through Common::sound, lets time pass and compares the files that the audio
 * engine reports as active with those expected. A start gives a positive id, or -1 when nothing
 * begins to sound at that moment. The cases cover delays, exclusive keys, the choice among several
 * files, scene switches and hints.
 */
#include "platform/audio/audio_engine.h"
#include "shell/common.h"
#include "shell/sound/sound_time.h"
#include "shell/sound/util_sound.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace ravok {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Sound = GameTest;

std::vector<std::string> sounding() {
    return AudioEngine::instance().getActiveFiles();
}

TEST_F(Sound, ADelayedKeyStartsLateAndPausingHoldsItsDelay) {
    // The delay has still to run, hence -1. It takes between 0.4 and 0.9 seconds of unpaused time,
    // and the two seconds spent paused do not count.
    EXPECT_EQ(Common::sound.play("common:001"), -1);
    advance(0.4f);
    Common::sound.pause("common:001");
    advance(2.f);
    EXPECT_THAT(sounding(), IsEmpty());
    Common::sound.resume("common:001");
    advance(0.5f);
    EXPECT_THAT(sounding(), ElementsAre("sound/common_001.mp3"));
}

TEST_F(Sound, ExclusiveKeysBlockOnlyWhileTheySound) {
    EXPECT_GT(Common::sound.play("P001:dry"), 0);
    EXPECT_GT(Common::sound.play("common:wait03"), 0);
    advance(0.3f);
    EXPECT_EQ(Common::sound.play("P001:dry"), -1);
    // The object is new for each call, so what blocks the sound is not kept in it.
    EXPECT_EQ(UtilSound().petSoundWait(1), -1);
    advance(1.f);
    EXPECT_GT(Common::sound.play("P001:dry"), 0);
    EXPECT_GT(UtilSound().petSoundWait(1), 0);
}

TEST_F(Sound, FilesComeInOrderOrWithoutRepeatsAndUnknownKeysAreSilent) {
    for (const char* file : {"sound/1.mp3", "sound/2.mp3", "sound/3.mp3", "sound/1.mp3"}) {
        EXPECT_EQ(Common::sound.getSoundFilePath("common:loading"), file);
    }
    std::string previous;
    for (int play = 0; play < 50; ++play) {
        const std::string file = Common::sound.getSoundFilePath("P005:brush_teeth");
        // exchange() stores the new file and hands back the one before, so neighbours are
        // compared, the first with an empty string.
        EXPECT_NE(file, std::exchange(previous, file));
    }
    Common::sound.preloadOne("no:such");
    EXPECT_EQ(Common::sound.getSoundFilePath("no:such"), "");
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty()) << "an unknown key is no fault";
    // Played twice, yet the log below holds a single entry.
    EXPECT_EQ(Common::sound.play("P007:fleaJump"), -1);
    EXPECT_EQ(Common::sound.play("P007:fleaJump"), -1);
    EXPECT_THAT(logged(LogLevel::Missing), ElementsAre(HasSubstr("P007:fleaJump"))) << "a row without a file is";
}

TEST_F(Sound, ASceneSwitchEndsLoopsButSparesTheKeptKeys) {
    Common::sound.play("P001:waterJet");
    advance(10.f);
    Common::sound.play("common:button");
    EXPECT_THAT(sounding(), ElementsAre("sound/waterJet.mp3", "sound/button.mp3"));
    Common::sound.clearAllExcept({"common:button"});
    EXPECT_THAT(sounding(), ElementsAre("sound/button.mp3"));
    EXPECT_GT(Common::sound.play("P001:waterJet"), 0);
}

TEST_F(Sound, AHintWaitsForABlockingKey) {
    SoundTime hint("P032:tips_gaingift", 1.f, -5.f);
    Common::sound.play("P001:waterJet");
    hint.updateAndPlay(2.f, {"P001:waterJet"});
    EXPECT_FALSE(Common::sound.isPlaying("P032:tips_gaingift"));
    Common::sound.stop("P001:waterJet");
    // No time is added here: the two seconds of the blocked update still count, so the hint starts
    // once the blocking key is silent.
    hint.updateAndPlay(0.f, {"P001:waterJet"});
    EXPECT_TRUE(Common::sound.isPlaying("P032:tips_gaingift"));
}

} // namespace
} // namespace ravok
