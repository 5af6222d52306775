/*
 * Plays the hair game through cutting, styling and dyeing, and checks the steps' results along
 * with the sounds they start. Tools are either grabbed directly or pulled out of an item bar, and
 * the chosen style is read from the shared `GameUtil` object. Dye is judged from the screen
 * itself, by counting pink pixels before and after.
 */
#include "games/head/hair_style/hair_style_game.h"

#include "framework/pet/pet.h"
#include "games/head/hair_style/cutting_steps.h"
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
    // `at` throws if the bar has fewer icons than the index asks for.
    Node* icon(std::string_view bar, std::size_t index) { return itemBar::icons(game, bar).at(index); }
    Vec2 crown() { return game.getPet()->getBoneWorldPosition("toufa"); }
    static int style() { return GameUtil::getInstance()->m_hairStyle; }

    /// Sprays the top of the head with the first can, which is pink, and keeps the finger down.
    void sprayCrown() {
        // A failed assertion leaves just this helper, and it needs a function that returns void.
        ASSERT_TRUE(itemBar::pullOut(player, icon("hairColor", 0)));
        player.scrub(Rect::centredOn(crown(), {200.f, 100.f}), 50.f, node("colorTool/color"));
    }
    /// How much of the screen, away from the bars, has the colour of pink dye.
    int pinkPixels() {
        const Image screen = player.game().screenshot();
        // Copies the 400 by 300 pixels that start at (410, 60). Something pink may be there
        // already, so callers compare with a count taken earlier.
        const Image head = pixels::paint(400, 300, [&](int x, int y) { return screen.pixel(x + 410, y + 60); });
        return pixels::count(head, {255, 102, 163, 255});
    }

    P002& game = dynamic_cast<P002&>(player.open(GameNumber::HairStyle));
};

TEST_F(HairStyleTest, HairThatLooksGoneIsGone) {
    for (const char* tool : {"scissors", "clipper"}) {
        player.playUntilStep(tool);
        const auto& step = dynamic_cast<CuttingStep&>(*game.getCurrentStep());
        player.grab(node(tool));
        // One pass, in rows that the pen only just joins up.
        player.scrub(Rect::centredOn(crown() - Vec2{0.f, 90.f}, {640.f, 450.f}), 90.f, look::named(node(tool), "shot"),
                     [&] { return look::canTouch(node(tool)); });
        // More than 18 percent of the hair is still there by the step's own measure, yet the tool
        // can no longer be touched. The step therefore has to end well before the last hair is
        // cut.
        EXPECT_GT(step.getHairLeft(), 0.18f) << tool;
        EXPECT_FALSE(look::canTouch(node(tool))) << tool;
        // The finger is lifted before the next round plays on to the other tool.
        player.release();
    }
    EXPECT_FALSE(Common::sound.isPlaying("P002:clipper"));
}

TEST_F(HairStyleTest, StyleComesFromADraggedOrATappedToolButNotFromADroppedOne) {
    player.playUntilStep("style");
    ASSERT_TRUE(itemBar::pullOut(player, icon("hairStyle", 1)));
    player.release();
    player.wait(3.f);
    // Style 0 stands for none, and the icon at index n gives style n + 1: index 2 below gives 3
    // and index 0 gives 1.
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
    // Undoing the style does not take the Next button away again.
    EXPECT_TRUE(look::canTouch(game.getNextButton()));
}

TEST_F(HairStyleTest, SprayColoursTheHairUntilItIsUndone) {
    player.playUntilStep("colour");
    const int before = pinkPixels();
    sprayCrown();
    EXPECT_TRUE(Common::sound.isPlaying("P002:Spray"));
    // The finger stays down but leaves the hair, and that alone must stop the sound.
    player.moveTo({1100.f, 100.f});
    player.wait(0.5f);
    EXPECT_FALSE(Common::sound.isPlaying("P002:Spray"));
    player.release();
    player.wait(3.f);
    EXPECT_GT(pinkPixels(), before + 500);

    player.tap(node("hairColor/button"));
    // The count need not return exactly to `before`; up to 100 pixels are allowed, against the
    // more than 500 that the dye added.
    EXPECT_LT(pinkPixels(), before + 100);
}

TEST_F(HairStyleTest, LeavingInMidCutSilencesTheClipper) {
    player.playUntilStep("clipper");
    player.grab(node("clipper"));
    // Makes sure that the clipper was running, or the silence checked at the end would prove
    // nothing.
    ASSERT_TRUE(Common::sound.isPlaying("P002:clipper"));
    player.game().pressBack();
    ASSERT_TRUE(player.game().waitForScene(GameNumber::MainSalon));
    EXPECT_FALSE(Common::sound.isPlaying("P002:clipper"));
}

TEST_F(HairStyleTest, BarIsDeadAfterNext) {
    player.playUntilStep("colour");
    sprayCrown();
    player.release();
    // `tapNext` is tried again until it succeeds, for three seconds at most.
    ASSERT_TRUE(player.waitUntil([&] { return player.tapNext(game); }, 3.f));
    EXPECT_TRUE(look::touchable(look::tree(node("hairColor"))).empty());
    EXPECT_FALSE(look::canTouch(game.getNextButton()));
}

} // namespace
} // namespace ravok
