#include "games/head/hair_style/hair_style_game.h"

#include "framework/pet/pet.h"
#include "play/play_test.h"
#include "play/tactics/item_bar_moves.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "support/pixels.h"

namespace ravok {
namespace {

class HairStyleTest : public PlayTest {
protected:
    Node* node(std::string_view path) { return look::named(&game, path); }
    Node* icon(std::string_view bar, std::size_t index) { return itemBar::icons(game, bar).at(index); }
    Vec2 crown() { return game.getPet()->getBoneWorldPosition("toufa"); }
    static int style() { return GameUtil::getInstance()->m_hairStyle; }

    /// Sprays the top of the head with the first can, which is pink, and keeps the finger down.
    void sprayCrown() {
        ASSERT_TRUE(itemBar::pullOut(player, icon("hairColor", 0)));
        player.scrub(Rect::centredOn(crown(), {200.f, 100.f}), 50.f, node("colorTool/color"));
    }
    /// How much of the screen, away from the bars, has the colour of pink dye.
    int pinkPixels() {
        const Image screen = player.game().screenshot();
        const Image head = pixels::paint(400, 300, [&](int x, int y) { return screen.pixel(x + 410, y + 60); });
        return pixels::count(head, {255, 102, 163, 255});
    }

    P002& game = dynamic_cast<P002&>(player.open(GameNumber::HairStyle));
};

TEST_F(HairStyleTest, OneStrokeAlongTheHairFinishesIt) {
    // From the crown, along the middle of the hair on the right. One such stroke rubs all of it out.
    const std::vector<Vec2> locks{{0.f, -26.f}, {70.f, -28.f}, {135.f, -64.f}, {178.f, -140.f}, {195.f, -290.f}};
    const std::vector<Vec2> crest{{0.f, 9.f}, {70.f, -2.f}, {130.f, -32.f}, {170.f, -73.f}};
    for (const auto& [tool, half] : {std::pair{"scissors", locks}, {"clipper", crest}}) {
        player.playUntilStep(tool);
        const Node* blade = look::named(node(tool), "shot");
        const Vec2 top = crown();
        player.grab(node(tool));
        player.carryTo(blade, top + Vec2{300.f, half.back().y});
        for (auto point = half.rbegin(); point != half.rend(); ++point) {
            player.carryTo(blade, top + *point);
        }
        for (const Vec2 point : half) {
            player.carryTo(blade, top + Vec2{-point.x, point.y});
        }
        player.moveTo(player.finger() - Vec2{20.f, 0.f});
        EXPECT_FALSE(look::canTouch(node(tool))) << tool;
        player.release();
    }
    EXPECT_FALSE(Common::sound.isPlaying("P002:clipper"));
}

TEST_F(HairStyleTest, StyleComesFromADraggedOrATappedToolButNotFromADroppedOne) {
    player.playUntilStep("style");
    ASSERT_TRUE(itemBar::pullOut(player, icon("hairStyle", 1)));
    player.release();
    player.wait(3.f);
    EXPECT_EQ(style(), 0);
    EXPECT_FALSE(game.nextIsVisible());

    ASSERT_TRUE(itemBar::pullOut(player, icon("hairStyle", 2)));
    player.moveTo(crown());
    player.release();
    ASSERT_TRUE(player.waitUntil([&] { return game.nextIsVisible(); }, 6.f));
    EXPECT_EQ(style(), 3);

    player.tap(icon("hairStyle", 0));
    player.wait(4.f);
    EXPECT_EQ(style(), 1);

    player.tap(node("hairStyle/button"));
    EXPECT_EQ(style(), 0);
    EXPECT_TRUE(look::canTouch(game.getNextButton()));
}

TEST_F(HairStyleTest, SprayColoursTheHairUntilItIsUndone) {
    player.playUntilStep("colour");
    const int before = pinkPixels();
    sprayCrown();
    EXPECT_TRUE(Common::sound.isPlaying("P002:Spray"));
    player.moveTo({1100.f, 100.f});
    player.wait(0.5f);
    EXPECT_FALSE(Common::sound.isPlaying("P002:Spray"));
    player.release();
    player.wait(3.f);
    EXPECT_GT(pinkPixels(), before + 500);

    player.tap(node("hairColor/button"));
    EXPECT_LT(pinkPixels(), before + 100);
}

TEST_F(HairStyleTest, LeavingInMidCutSilencesTheClipper) {
    player.playUntilStep("clipper");
    player.grab(node("clipper"));
    ASSERT_TRUE(Common::sound.isPlaying("P002:clipper"));
    player.game().pressBack();
    ASSERT_TRUE(player.game().waitForScene(GameNumber::MainSalon));
    EXPECT_FALSE(Common::sound.isPlaying("P002:clipper"));
}

TEST_F(HairStyleTest, BarIsDeadAfterNext) {
    player.playUntilStep("colour");
    sprayCrown();
    player.release();
    ASSERT_TRUE(player.waitUntil([&] { return player.tapNext(game); }, 3.f));
    EXPECT_TRUE(look::touchable(look::tree(node("hairColor"))).empty());
    EXPECT_FALSE(look::canTouch(game.getNextButton()));
}

} // namespace
} // namespace ravok
