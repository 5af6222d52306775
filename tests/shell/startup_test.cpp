/*
 * Runs the library through its C entry points, as a host program would: start, frames, pause and
 * resume, resize, touches and results. The stored settings and the fake host's replies are set
 * before the launch where the start is to depend on them. Time is moved on by the tests, which
 * lets them check limits such as the length of an absence closely. The last tests cover refused
 * configurations and the mapping between scene numbers and names.
 */
#include "platform/core/clock.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/files/key_value_store.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/director.h"
#include "shell/common.h"
#include "shell/shell_test.h"

namespace ravok {
namespace {

using namespace ::testing;

class Startup : public ShellTest {
protected:
    // A 4:3 window, narrower than the 1363 by 768 design. The scale, the place of the skip button
    // and the touch positions below are worked out from it.
    Startup() : ShellTest({.window = {1024, 768}}) {}
};

TEST_F(Startup, GoesFromTheSplashThroughTheMovieToTheTitle) {
    KeyValueStore::instance().setInt("LanguageType", 4);
    host().setHoldsMovie(true);
    launch();
    EXPECT_EQ(KeyValueStore::instance().getInt("LanguageType"), 1);
    EXPECT_THAT(FileSystem::instance().searchPaths().front(), EndsWith("zh-cn/"));
    EXPECT_NEAR(TO_SCALE_WIDTH, 1024.f / 1363.f, 0.001f);

    // The splash lasts longer than 2.9 seconds. After it the held movie waits until its result is
    // reported.
    advance(2.9f);
    EXPECT_EQ(host().countOf(HostAction::SplashFinished), 0);
    advance(20.f);
    EXPECT_EQ(host().countOf(HostAction::SplashFinished), 1);
    // On the first run there is no skip button, so its image is empty and its rectangle zero.
    EXPECT_THAT(host().textsOf(HostAction::PlayVideo), ElementsAre(EndsWith("||0,0,0,0|0,0,0,0")));
    EXPECT_EQ(host().countOf(HostAction::Message), 0);

    // The movie ends with -1 and a null text, and the title must follow all the same.
    ravok_host_result(-1, nullptr, 90);
    const PBase* title = waitForScene(GameNumber::Title);
    ASSERT_TRUE(title);

    // The movie's callback is gone.
    ravok_host_result(0, "", 90);
    advance(1.f);
    EXPECT_EQ(currentScene(), title);

    ravok_key(RAVOK_KEY_BACK);
    advanceFrames();
    EXPECT_EQ(host().countOf(HostAction::QuitPrompt), 1);
    // The key alone does not end the game; the host's answer to the prompt does.
    ravok_host_result(0, "", 16);
    EXPECT_EQ(ravok_frame(), RAVOK_FRAME_ENDED);
}

TEST_F(Startup, FromTheSecondRunOnTheMovieCanBeSkipped) {
    KeyValueStore::instance().setBool("isFirstRunAfterInstall2", false);
    launch();
    advance(3.2f);
    const Image button = Image::load("button/next.png").value();
    // The rectangle is x, y, width and height, with the button 20 from the right edge: one that is
    // 100 wide would start at 1024 - 20 - 100 = 904.
    EXPECT_THAT(host().textsOf(HostAction::PlayVideo),
                ElementsAre(EndsWith(strFormat("button/next.png|%d,20,%d,%d|0,0,0,0", 1024 - 20 - button.width(),
                                               button.width(), button.height()))));
}

TEST_F(Startup, TheHostCanTellThatTheMusicWasLeftSwitchedOff) {
    KeyValueStore::instance().setInt("isBGMusicMute", 1);
    launch();
    EXPECT_TRUE(ravok_is_muted());
    KZUtils::setIsBGMusicMute(false);
    EXPECT_FALSE(ravok_is_muted());
}

TEST_F(Startup, OnlyALongAbsenceBeginsANewSession) {
    const auto sessions = [this] { return host().countOf(HostAction::CheckRatingOnStartup); };
    showBareScene(GameNumber::Bath);
    ravok_resume();
    advance(1.9f);
    EXPECT_EQ(sessions(), 0);
    // Now 2.1 seconds after the resume: a session is counted about two seconds late.
    advance(0.2f);
    EXPECT_EQ(sessions(), 1);

    // An absence of exactly 30 seconds is already a long one. The counts add up over the rounds, 1
    // + 0 and then 1 + 1, so the short absence has to come first.
    for (const auto& [secondsAway, newSessions] : {std::pair{29.999, 0}, {30.0, 1}}) {
        ravok_pause();
        EXPECT_EQ(ravok_frame(), RAVOK_FRAME_IDLE);
        EXPECT_TRUE(KZUtils::isEffectPaused(KZUtils::getBackgroundMusicId()));
        // Moves the clock without running frames, since a paused game draws none.
        Clock::advance(secondsAway);
        ravok_resume();
        EXPECT_TRUE(KZUtils::isEffectPlaying(KZUtils::getBackgroundMusicId()));
        advance(2.1f);
        EXPECT_EQ(sessions(), 1 + newSessions);
        EXPECT_EQ(host().countOf(HostAction::ShowInterstitial), newSessions);
    }
}

TEST_F(Startup, AStoreThatForbidsPromotionGetsNoRequestForIt) {
    host().setReply(HostAction::StoreName, "Huawei_InTouch");
    showBareScene(GameNumber::Bath);
    // Long enough to tell: with the default store the rating check comes within 2.1 seconds.
    advance(3.f);
    for (const HostAction action :
         {HostAction::ShowBanner, HostAction::UpdateMoreGameData, HostAction::CheckRatingOnStartup}) {
        EXPECT_EQ(host().countOf(action), 0);
    }
}

TEST_F(Startup, TouchesFollowThePictureThroughAResize) {
    launch();
    advanceFrames();
    std::vector<Vec2> touched;
    TouchListener* listener = TouchListener::create();
    // The comma expression stores the position and then returns true to claim the touch.
    listener->onBegan = [&](const Touch& touch) { return touched.push_back(touch.location), true; };
    listener->onCancelled = [&](const Touch&) { touched.clear(); };
    EventDispatcher::instance().addListener(listener, scene());

    // The picture keeps its 4:3 shape: 384 high makes it 512 wide, which leaves (1000 - 512) / 2 =
    // 244 on either side.
    const RavokArea area = ravok_resize(1000, 384);
    EXPECT_THAT(area, FieldsAre(244, 0, 512, 384));
    ravok_touch(RAVOK_TOUCH_BEGAN, 77, 244.f, 84.f);
    Clock::advance(Director::kFrameSeconds);
    EXPECT_EQ(ravok_frame(), RAVOK_FRAME_DRAWN);
    // The touch is on the picture's left edge, 84 below its top. At two units to the pixel, y from
    // the bottom is 768 - 2 * 84 = 600. The view shows 1024 of the design's 1363 units, so its
    // left edge is at (1363 - 1024) / 2 = 169.5.
    EXPECT_THAT(touched, ElementsAre(Vec2(169.5f, 600.f)));
    // Pausing cancels the touch that is still held, which empties the list.
    ravok_pause();
    EXPECT_THAT(touched, IsEmpty());
}

TEST_F(Startup, ABadStartIsRefusedAndLeavesTheOtherEntriesHarmless) {
    const std::string assets = FileSystem::instance().assetRoot();
    RavokConfig config{.assets_folder = dataDir().c_str(), .data_folder = dataDir().c_str(), .width = 640};
    EXPECT_EQ(ravok_start(nullptr), RAVOK_BAD_CONFIG);
    // Refused because the height is still zero.
    EXPECT_EQ(ravok_start(&config), RAVOK_BAD_CONFIG);
    config.height = 480;
    EXPECT_EQ(ravok_start(&config), RAVOK_NO_ASSETS);
    ravok_pause();
    EXPECT_EQ(ravok_frame(), RAVOK_FRAME_ENDED);

    // A host need not offer any service.
    config.assets_folder = assets.c_str();
    EXPECT_EQ(ravok_start(&config), RAVOK_OK);
    EXPECT_EQ(ravok_start(&config), RAVOK_ALREADY_STARTED);
    advance(4.f);
}

TEST(SceneNames, GoBothWays) {
    const std::pair<int, std::string> cases[] = {{1, "P001WashHead"}, {9, "P010Manicure"}, {18, "P031Tittle"},
                                                 {21, "P034Album"},   {0, "P000"},         {40, "P040"}};
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(Common::getGameName(GameNumber{number}), name);
        EXPECT_EQ(Common::getGameNumber(name), GameNumber{number});
    }
    // Digits without a name give the number as it stands. With a name they need not: P031Tittle is
    // 18.
    EXPECT_EQ(Common::getGameNumber("P032"), GameNumber{32});
    EXPECT_EQ(Common::getGameNumber("Main"), GameNumber::None);
    EXPECT_EQ(Common::getGameNumber(""), GameNumber::None);
}

} // namespace
} // namespace ravok
