/*
 * Plays the eye make-up game through its lashes, eyeshadow and lenses, and checks what the pet
 * shows and what finishEyes() reports. Tools and lenses are pulled out of an item bar and carried
 * to places given by the pet's bones. The Next button is watched throughout, because it may take
 * touches only when a step has a complete result, and once it is pressed the bar of that step must
 * be dead.
 */
#include "games/head/eyes/eyes_game.h"

#include "framework/pet/pet.h"
#include "games/head/eyes/painting_steps.h"
#include "play/play_test.h"
#include "play/tactics/item_bar_moves.h"

namespace ravok {
namespace {

class EyesTest : public PlayTest {
protected:
    Node* node(std::string_view path) { return look::named(&game, path); }
    Node* icon(std::string_view bar, std::size_t index) { return itemBar::icons(game, bar).at(index); }
    Vec2 eye(const char* bone) { return pet.getBoneWorldPosition(bone); }
    bool nextTakesTouches() { return look::canTouch(game.getNextButton()); }
    void dropLens(std::size_t index, Vec2 place) {
        // A failed assertion ends only this helper, not the test that called it.
        ASSERT_TRUE(itemBar::pullOut(player, icon("lenseLayer", index)));
        player.moveTo(place);
        player.release();
    }

    P003& game = dynamic_cast<P003&>(player.open(GameNumber::Eyes));
    // Taken from the game, so it has to be declared after it: members are set up in the order of
    // their declaration.
    Pet& pet = *game.getPet();
};

TEST_F(EyesTest, BrushPutBackAtOnceLeavesTheLashesShowing) {
    player.playUntilStep("eyelash");
    ASSERT_TRUE(itemBar::pullOut(player, icon("eyelashLayer", 0)));
    player.release();
    player.wait(1.f);
    EXPECT_EQ(pet.getSlotOpacity("eye01"), 255);
    EXPECT_EQ(pet.getSlotOpacity("tishiL"), 0);
    EXPECT_FALSE(game.nextIsVisible());
}

TEST_F(EyesTest, HalfPaintedStyleIsKeptWholeAndTheBarIsDeadAfterNext) {
    player.playUntil([&] { return game.nextIsVisible(); });
    const auto& step = dynamic_cast<EyePaintingStep&>(*game.getCurrentStep());
    player.tap(node("eyeshadowLayer/button"));
    // The button in the bar takes the make-up off, which leaves style 0.
    EXPECT_EQ(step.getStyle(), 0);

    ASSERT_TRUE(itemBar::pullOut(player, icon("eyeshadowLayer", 1)));
    // Only a spot above one eye is painted, so a style is chosen but far from finished.
    player.carryTo(node("eyeshadowTool/shot"), eye("yanR") + Vec2{0.f, 110.f});
    player.release();
    const int style = step.getStyle();
    ASSERT_NE(style, 0);
    EXPECT_FALSE(step.isStyleFinished());

    // The tap is tried again until the button accepts it, for one second at most.
    ASSERT_TRUE(player.waitUntil([&] { return player.tapNext(game); }, 1.f));
    EXPECT_TRUE(look::touchable(look::tree(node("eyeshadowLayer"))).empty());
    EXPECT_EQ(pet.getDefaultEyeShadowSlotTag(), style);
    EXPECT_EQ(game.finishEyes().eyeShadowSlotTag, style);
}

TEST_F(EyesTest, ShadowThatLooksWholeIsFinished) {
    player.playUntilStep("eyeshadow");
    const auto& step = dynamic_cast<EyePaintingStep&>(*game.getCurrentStep());
    ASSERT_TRUE(itemBar::pullOut(player, icon("eyeshadowLayer", 1)));
    const Node* tip = node("eyeshadowTool/shot");
    player.carryTo(tip, eye("yanR") + Vec2{0.f, 110.f});
    // Quick rows, which the pen joins up but of which only a few spots are counted.
    for (float height = 180.f; height > -80.f; height -= 25.f) {
        player.carryTo(tip, eye("yanL") + Vec2{-200.f, height}, 6000.f);
        player.carryTo(tip, eye("yanR") + Vec2{200.f, height}, 6000.f);
    }
    EXPECT_TRUE(step.isStyleFinished());
}

TEST_F(EyesTest, LensesGoInByTurnsOrWhereTheyAreDropped) {
    player.playUntilStep("lenses");
    // Dropped away from the eyes, the lens must not go in. Otherwise the single tap that follows
    // would fill the second eye and bring up the Next button.
    dropLens(0, {1000.f, 150.f});
    player.wait(1.f);
    player.tap(icon("lenseLayer", 0));
    player.wait(3.f);
    EXPECT_FALSE(game.nextIsVisible());
    player.tap(icon("lenseLayer", 1));
    player.wait(3.f);
    ASSERT_TRUE(nextTakesTouches());

    dropLens(2, eye("yanL"));
    EXPECT_FALSE(nextTakesTouches()) << "while the lens is landing";
    ASSERT_TRUE(player.waitUntil([&] { return player.tapNext(game); }, 1.f));
    EXPECT_FALSE(nextTakesTouches());
    EXPECT_TRUE(look::touchable(look::tree(node("lenseLayer"))).empty());
    // The reported numbers are one higher than the places in the bar. The taps put lens 1 in the
    // left eye and lens 2 in the right, then the drop replaced the left one with lens 3.
    EXPECT_EQ(game.finishEyes().leftEyeball, 3);
    EXPECT_EQ(game.finishEyes().rightEyeball, 2);
}

} // namespace
} // namespace ravok
