/*
 * Plays the mud game with a simulated finger and checks how it answers while the child stirs the
 * bowl, brushes the paws and cracks the shells. Each test lets the player run on to the step it is
 * about, then takes over by hand. Results are read both from the scene's nodes, found by path, and
 * from the game's own counters and task.
 */
#include "games/body/mud/mud_scene.h"

#include "play/play_test.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

class MudTest : public PlayTest {
protected:
    Node* node(std::string_view path) { return look::named(&game, path); }

    /// Leads the stick, which must be held, clockwise round the bowl.
    void stir(float degrees) {
        constexpr float kStepDegrees = 10.f;
        const Node* stick = node("bowlLayer/Layer/stick");
        for (float done = 0.f; done < std::abs(degrees); done += kStepDegrees) {
            // The finger moves by the same short chord the stick has to travel, so it keeps its
            // offset from the stick. The stick's position is read anew for each step. A clockwise
            // turn is a negative vector rotation, so stir(150) makes fifteen steps of -10 degrees.
            const Vec2 next = stick->getPosition().rotated(toRadians(std::copysign(kStepDegrees, -degrees)));
            player.moveTo(player.finger() + next - stick->getPosition(), 2000.f);
        }
    }

    P011& game = dynamic_cast<P011&>(player.open(GameNumber::Mud));
};

TEST_F(MudTest, OnlyStirringOneWayCountsAndTwentyHalfTurnsEndIt) {
    player.playUntilStep("stir");
    player.press(look::position(node("bowlLayer/Layer/stick")));
    for (int swing = 0; swing < 6; ++swing) {
        // Each swing stays short of 180 degrees and the next one undoes it, so the stick ends
        // where it began.
        stir(swing % 2 ? -150.f : 150.f);
    }
    EXPECT_EQ(game.getHalfTurns(), 0);
    stir(200.f);
    EXPECT_EQ(game.getHalfTurns(), 1);
    EXPECT_NEAR(node("bowlLayer/mud")->getRotation(), 200.f, 1.f);

    // 20 half turns are 3600 degrees. About 3400 are left here, or 340 steps of 10, so the limit
    // of 400 is reached only if the count gets stuck.
    for (int step = 0; step < 400 && game.getTask() == P011::Task::Stirring; ++step) {
        stir(10.f);
    }
    EXPECT_EQ(game.getHalfTurns(), 20);
    EXPECT_FALSE(look::canTouch(node("bowlLayer/Layer/stick")));
}

TEST_F(MudTest, StirHintComesAfterThreeSecondsAndReturnsAfterFive) {
    player.playUntilStep("stir");
    const auto hintShows = [this] { return node("techLayer/finger")->getDisplayedOpacity() > 0; };
    player.wait(2.5f);
    EXPECT_FALSE(hintShows());
    player.wait(2.5f);
    EXPECT_TRUE(hintShows());

    player.press(look::position(node("bowlLayer/Layer/stick")));
    stir(20.f);
    player.release();
    EXPECT_TRUE(player.waitUntil([&] { return !hintShows(); }, 0.3f));
    // Runs the full 4.5 seconds without a hint; the next line then allows one more second, which
    // puts its return at about five.
    EXPECT_FALSE(player.waitUntil(hintShows, 4.5f));
    EXPECT_TRUE(player.waitUntil(hintShows, 1.f));
}

TEST_F(MudTest, StirHintFingerTurnsWithItsOrbit) {
    player.playUntilStep("stir");
    const Node* orbit = node("techLayer/layer");
    // Waiting for a clear angle keeps two nodes that both rest at zero from passing the
    // comparison.
    ASSERT_TRUE(player.waitUntil([&] { return orbit->getRotation() > 90.f; }, 10.f));
    EXPECT_NEAR(node("techLayer/layer/finger")->getRotation(), orbit->getRotation(), 0.01f);
}

TEST_F(MudTest, PickingTheBrushUpStopsItsShakeHoweverBriefly) {
    player.playUntilStep("brush");
    Node* brush = node("brush");
    const Vec2 home = brush->getPosition();
    player.wait(0.4f);
    // The brush must be caught in mid shake, or the checks below would prove nothing.
    ASSERT_GT(brush->getRotation(), 5.f);
    player.game().touchDown(look::touchArea(brush).centre());
    player.game().touchUp();
    player.wait(1.2f);
    EXPECT_EQ(brush->getRotation(), 0.f);
    EXPECT_LT(brush->getPosition().distance(home), 0.1f);
}

TEST_F(MudTest, BrushingOverAFinishedPawDoesNothing) {
    player.playUntilStep("brush");
    const Rect left = look::bounds(game.getPaws()[0].mudLayer);
    // Counted now, because the mud layer is gone once the paw is finished.
    const int spots = game.getPaws()[0].mudLayer->getChildrenCount();
    ASSERT_TRUE(player.grab(node("brush")));
    player.carryTo(node("brush/shot"), {left.midX(), 650.f});
    // The first pass finishes the paw and the second goes over it again.
    for (int pass = 0; pass < 2; ++pass) {
        player.scrub(left.grown(-40.f), 40.f, node("brush/shot"));
    }
    EXPECT_FALSE(node("hand_L/mudLayer"));
    EXPECT_LT(game.getPaws()[0].spotsShown, spots) << "the last tenth comes by itself";
    EXPECT_TRUE(game.getPaws()[0].shell->isVisible());
    EXPECT_FALSE(look::canTouch(game.getPaws()[0].shell));
    EXPECT_EQ(game.getTask(), P011::Task::Brushing);
}

TEST_F(MudTest, EveryFifthTapCracksAShellAndTheFifteenthRemovesIt) {
    player.playUntilStep("crack");
    // A weak pointer, so that the test can still ask about the shell after the scene has removed
    // it.
    const WeakPtr<KZSkeletonAnimation> shell = game.getPaws()[1].shell;
    const std::array stages{"aniIdle00", "aniBreach01", "anibreach02", "anibreak"};
    for (std::size_t taps = 1; taps <= 15; ++taps) {
        ASSERT_TRUE(player.tap(shell));
        // Integer division picks the stage: taps 1 to 4 give 0, 5 to 9 give 1, 10 to 14 give 2 and
        // 15 gives 3.
        EXPECT_EQ(shell->getAnimationName(), stages[taps / 5]) << taps;
    }
    EXPECT_FALSE(look::canTouch(shell));
    player.wait(2.2f);
    EXPECT_FALSE(shell);
    EXPECT_EQ(game.getTask(), P011::Task::Cracking);
}

} // namespace
} // namespace ravok
