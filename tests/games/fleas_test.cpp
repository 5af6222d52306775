/*
 * Checks the flea game: sharing out the running places, brushing the coat, the lesson and the
 * hunt, and the bar that yields to a banner. `FleaPlaces` is tried alone without a scene, while
 * the other tests share a fixture that opens the game in `SetUp`. Its `scene` pointer is set by
 * `open`, so the helpers work on whichever scene was opened last.
 */
#include "games/body/fleas/flea_scene.h"

#include "games/body/common/erase_step.h"
#include "games/body/fleas/catch_game.h"
#include "games/body/fleas/flea_places.h"
#include "games/body/fleas/lice.h"
#include "games/replaced_asset.h"
#include "platform/core/strings.h"
#include "platform/scene/label.h"
#include "play/play_test.h"
#include "shell/common.h"

namespace ravok {
namespace {

class FleasTest : public PlayTest {
protected:
    Node* node(std::string_view path) { return look::named(scene, path); }
    Game02_07& hunt() { return dynamic_cast<Game02_07&>(*scene->getSteps().back()); }
    std::vector<Lice*> fleas() { return look::all<Lice>(scene); }
    void open() { scene = &dynamic_cast<P007&>(player.open(GameNumber::Fleas)); }

    void SetUp() override { open(); }

    P007* scene = nullptr;
};

TEST(FleaPlaces, NeverLetsMoreFleasRunThanAreNeeded) {
    FleaPlaces places(6, 7);
    std::vector<std::pair<int, int>> running;
    // As many places are taken as are offered, then one is given back with the new number of fleas
    // needed. With 6 needed six run; giving one back with 5 needed leaves five, and the next round
    // must offer none.
    for (int needed = 20; needed > 0; --needed) {
        for (int passage = 0, line = 0; places.getPassageAndLine(passage, line);) {
            places.setPassageAndLineUsed(passage, line);
            running.emplace_back(passage, line);
        }
        ASSERT_EQ(std::ssize(running), std::min(needed, 6));
        ASSERT_TRUE(places.releasePassageAndLine(running.back().first, running.back().second, needed - 1));
        running.pop_back();
    }
    EXPECT_FALSE(places.releasePassageAndLine(0, 1, 0));
    EXPECT_FALSE(places.releasePassageAndLine(1, 8, 0));
}

TEST_F(FleasTest, CoatThatLooksBrushedIsBrushed) {
    player.playUntilStep("brush");
    const auto& brush = dynamic_cast<EraseStep&>(*scene->getCurrentStep());
    Node* tool = brush.getTool().node();
    // The rows end 30 units outside the coat, so the strokes between the two ends have to count.
    const Rect coat = brush.getCoatRect().grown(30.f);
    player.grab(tool);
    // Each row is a single jump, so the brush is counted only at its ends.
    for (float y = coat.maxY(); y > coat.minY() && look::canTouch(tool); y -= 15.f) {
        for (const float x : {coat.minX(), coat.maxX()}) {
            player.carryTo(brush.getTool().part("collision"), {x, y}, 60000.f);
        }
    }
    player.carryTo(brush.getTool().part("collision"), coat.centre());
    EXPECT_FALSE(look::canTouch(tool));
}

TEST_F(FleasTest, OnlyTheFirstHuntIsTaughtAndItsFleaCountsOnce) {
    player.playUntilStep("lesson");
    const Vec2 flea = look::position(fleas().front());
    player.tap(flea);
    player.tap(flea);
    player.wait(1.f);
    EXPECT_EQ(dynamic_cast<Label&>(*node("percent")).getString(), "1/20");

    // A second opening within the same test shows that the lesson is not repeated and that the new
    // hunt starts with its full count.
    open();
    player.playUntilStep("fleas");
    EXPECT_EQ(hunt().getNeedHitLiceNumber(), Game02_07::kHitsNeeded);
}

TEST_F(FleasTest, PathsWithoutCurvesHoldUpNeitherTheLessonNorTheHunt) {
    for (int line = 1; line <= 6; ++line) {
        replaceAsset(player.game(), strFormat("game/P007_flea/line/%02d.plist", line), "<plist><dict/></plist>");
    }
    player.playUntilStep("fleas");
    player.wait(30.f);
    EXPECT_LE(fleas().size(), 1u);
    ASSERT_TRUE(player.waitUntil([&] { return !fleas().empty(); }, 30.f));
    EXPECT_EQ(fleas().front()->getLine(), 7);
}

TEST_F(FleasTest, WholeBarMakesRoomForABannerAtTheTop) {
    player.playUntilStep("lesson");
    const Vec2 bar = look::position(node("barLayer"));
    const Vec2 label = node("percent")->getPosition();
    Common::showAds(true);
    player.game().host().setReply(HostAction::IsBannerOnScreen, "Y");
    player.wait(0.6f);
    const Vec2 room = scene->getTopLayerPosDistanceSavePos();
    EXPECT_LT(room.y, 0.f);
    EXPECT_EQ(look::position(node("barLayer")), bar + room);
    // The label keeps its own position while the bar moves by `room`, so it is not shifted a
    // second time.
    EXPECT_EQ(node("percent")->getPosition(), label);

    player.game().host().setReply(HostAction::IsBannerOnScreen, "N");
    player.wait(0.6f);
    EXPECT_EQ(look::position(node("barLayer")), bar);
}

} // namespace
} // namespace ravok
