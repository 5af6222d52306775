/*
 * Plays the host's part against KZUtils: a fake host records the requests that the toolkit sends
 * and supplies replies, while the tests feed results in through onHostResult. Callbacks and custom
 * events append a line of text to one shared list, so a single comparison checks content, order
 * and number of deliveries. Results for a callback wait for the next frame, so the tests must
 * advance the clock before they look at the list.
 */
#include "platform/input/event_dispatcher.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "support/fake_host.h"
#include "support/game_test.h"
#include "toolkit/utils/kz_utils.h"

#include <gmock/gmock.h>

namespace ravok {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A 4:3 window at two pixels a point, which crops 169.5 points on each side.
class HostBridge : public GameTest {
protected:
    HostBridge() : GameTest({.window = {2048, 1536}}) {}

    KZUtils::HostCallback recorder(const std::string& name) {
        return [this, name](int code, const std::string& text) {
            heard.push_back(name + ' ' + std::to_string(code) + ' ' + text);
        };
    }
    void listenTo(const std::string& name) {
        EventDispatcher::instance().addCustomListener(name, [this](const CustomEvent& event) {
            heard.push_back(event.name + ' ' + event.text + ' ' + std::to_string(event.number));
        });
    }
    static void answer(int code, const std::string& text) {
        // MessageYesNo is the kind of result that reaches the callback given to showMessageYesNo.
        KZUtils::onHostResult(code, text, HostAction::MessageYesNo);
    }

    FakeHost host{dataDir()};
    std::vector<std::string> heard;
};

TEST_F(HostBridge, TheLatestResultArrivesNextFrameAndTheCallbackStays) {
    KZUtils::showMessageYesNo("Sure?", 4, recorder("box"));
    answer(1, "first");
    // Two results in one frame leave just the later one; the result of another kind below neither
    // replaces it nor reaches the callback.
    answer(2, "second");
    KZUtils::onHostResult(3, "not for the callback", HostAction::RestoreSound);
    EXPECT_THAT(heard, IsEmpty());
    // Three frames pass to show that a result is delivered once and not again in each frame.
    advanceFrames(3);
    answer(4, "again");
    advanceFrames();
    EXPECT_THAT(heard, ElementsAre("box 2 second", "box 4 again"));

    KZUtils::showMessage("A message box clears it");
    answer(5, "lost");
    advanceFrames();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(HostBridge, ACallbackMayReplaceItselfWhileItRuns) {
    // A hundred characters do not fit a string's inline buffer in the common libraries, so the
    // captured copy owns heap memory that would be gone if replacing the callback destroyed the
    // running one.
    const std::string ownState(100, 'a');
    KZUtils::showMessageYesNo("One", 0, [this, ownState](int, const std::string& text) {
        KZUtils::showMessageYesNo("Two", 0, recorder("next"));
        // This answer is queued for the new callback and arrives in the second frame, after the
        // outer callback has finished.
        answer(2, "N");
        heard.push_back(ownState + text);
    });
    answer(1, "Y");
    advanceFrames(2);
    EXPECT_THAT(heard, ElementsAre(ownState + "Y", "next 2 N"));
}

TEST_F(HostBridge, ResultsThatTheToolkitHandlesItself) {
    for (const char* name : {"evt", "", "rnMoreGameEvent", "rnOfferwallNotifi"}) {
        listenTo(name);
    }
    TextureCache::instance().addImage(Image(2, 2), "unused");
    // The low memory code takes precedence over the event: the unused texture is dropped at once,
    // and no "evt memory" is heard later.
    KZUtils::onHostResult(kHostLowMemoryCode, "evt,memory", HostAction::CustomEvent);
    EXPECT_EQ(TextureCache::instance().findTexture("unused"), nullptr);

    // The text splits at its first comma into name and content, so "evt,4,2" carries "4,2". An
    // empty name or a missing comma sends no event, although a listener for the empty name is
    // waiting.
    for (const char* text : {"evt,4,2", ",42", "evt"}) {
        KZUtils::onHostResult(0, text, HostAction::CustomEvent);
    }
    KZUtils::onHostResult(0, {}, HostAction::MoreGameDialogClosed);
    KZUtils::onHostResult(7, {}, HostAction::OfferwallReward);
    // These two notices come later than a custom event: they are still absent after 0.05 seconds
    // and present after 0.15.
    advance(0.05f);
    EXPECT_THAT(heard, ElementsAre("evt 4,2 0"));
    advance(0.1f);
    EXPECT_THAT(heard, ElementsAre("evt 4,2 0", "rnMoreGameEvent close 0", "rnOfferwallNotifi  7"));

    KZUtils::onHostResult(0, {}, HostAction::QuitPrompt);
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(HostBridge, RequestsReachTheHostAsItExpectsThem) {
    KZUtils::start();
    const auto expectSent = [this](int action, const std::string& text) {
        // The number is compared, not the enumerator, because the host knows an action by its
        // number.
        EXPECT_EQ(static_cast<int>(host.requests().back().action), action) << text;
        EXPECT_EQ(host.requests().back().text, text);
    };
    const std::string longUnit(400, 'u');
    KZUtils::showAds(longUnit, '5', 200, -1, 0, 50, KZAlignment::Plain, {3, 4});
    // X loses the crop on one side and is doubled: (200 - 169.5) * 2 = 61. The -1 is passed on
    // unscaled, and the long unit name must arrive uncut.
    expectSent(12, "5,61,-1,0,100," + longUnit + ",6,8");
    KZUtils::showMoreGameButton(400, 10, 74, 74, "id", "url", KZAlignment::RightOrTop, 'm');
    // With RightOrTop the crop of both sides comes off: (400 - 339) * 2 = 122.
    expectSent(19, "122,20,148,148,m,id,url");
    KZUtils::playVideo("a.mp4", {}, "skip.png", {900.9f, 20, 100, 50}, {});
    // The fraction is dropped before doubling, so 900.9 becomes 1800 and not 1801. No crop is
    // taken off here.
    expectSent(90, "a.mp4|skip.png|1800,40,200,100|0,0,0,0");
    KZUtils::sendEMail("", "subject", "body", "");
    expectSent(2, "|subject|body|");
    KZUtils::sharePhoto("path", "text", "app");
    expectSent(8, "app|path|text");
    KZUtils::promptForRating("", "b", "url", true);
    expectSent(23, ",b,url,1");
    KZUtils::showMessage3Button("title", "text", "one", "", "three", 0, {});
    // The empty button label is left out together with its separator, whereas an empty mail
    // address above keeps its place.
    expectSent(27, "title|text|one|three");
    KZUtils::selectPhotoFromDeviceAlbum(0, {}, true);
    expectSent(30, "|0|0|0|0|0|OPEN_ALBUM,1");
    KZUtils::talkingStartRecord(1, 2, 3, true, 0.5f, 0, {});
    expectSent(45, "1.000000,2.000000,3.000000,1,0.500000");
    KZUtils::addLocalNotification("你好", 60, false, "x");
    expectSent(50, "你好|60.000000|0|x");

    host.setReply(HostAction::BannerSize, "{640,100}");
    // The host answers in pixels, two to a point.
    EXPECT_EQ(KZUtils::getAdsSize('5'), Size(320, 50));
}

TEST_F(HostBridge, AdvertisingNeedsAStartedToolkitAndObeysItsSwitch) {
    const auto showBanner = [](int y) { KZUtils::showAds("unit", '5', -2, y, 0, 0, KZAlignment::Plain, {}); };
    // Before start, a request for a banner ends the director.
    showBanner(-2);
    EXPECT_TRUE(Director::instance().hasEnded());

    KZUtils::start();
    KZUtils::setAdsDisabled(true);
    showBanner(30);
    KZUtils::showChartboost(KZChartboostLocation::Resume);
    KZUtils::showAdsFullScreen();
    EXPECT_THAT(host.requests(), IsEmpty());
    // The position is remembered even though the switch kept the request from the host.
    EXPECT_EQ(KZUtils::getAdsLastPosY(), 30);
}

TEST_F(HostBridge, InterstitialsAreCountedAndThePlayButtonAsksOnceAndNotTheFirstTime) {
    for (int call = 1; call <= 6; ++call) {
        KZUtils::showChartboost(3, false, false, KZChartboostLocation::Resume);
        // Whole division gives the running total: 0, 0, 1, 1, 1, 2, one request in three calls.
        EXPECT_EQ(host.countOf(HostAction::ShowInterstitial), call / 3);
    }
    host.forgetRequests();
    // These are running totals as well: nothing at the first press, one request by the second and
    // no further one at the third.
    for (const int expected : {0, 1, 1}) {
        KZUtils::showChartboostOnPlayButton(true, true, true, 1);
        EXPECT_EQ(host.countOf(HostAction::ShowInterstitial), expected);
        advance(3.1f);
    }
}

TEST_F(HostBridge, TheStoreNameIsAskedForUntilThereIsOne) {
    for (const char* reply : {"", "Google", "Other"}) {
        host.setReply(HostAction::StoreName, reply);
        KZUtils::getPlatformStoreName();
    }
    EXPECT_EQ(KZUtils::getPlatformStoreName(), "Google");
    // The empty reply is not kept, so the second call asks again; "Google" is kept, so "Other" is
    // never fetched.
    EXPECT_EQ(host.countOf(HostAction::StoreName), 2);
}

} // namespace
} // namespace ravok
