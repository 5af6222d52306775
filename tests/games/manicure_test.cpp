/*
 * Plays the manicure through cutting, filing and polishing, then follows the painted paws into the
 * dressing game. Positions are asked from the paw's skeleton each time they are needed. The
 * cutting tests first lock the scissors onto the last nail and then send quick touches with exact
 * pauses, while the polish tests compare pixels on and around the nail.
 */
#include "games/body/manicure/manicure_scene.h"

#include "play/play_test.h"
#include "support/pixels.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr Color4 kBluePolish{32, 119, 255, 255};

class ManicureTest : public PlayTest {
protected:
    const P010::Nail& nail(std::size_t index) { return game.getNails()[index]; }
    Vec2 middleOf(std::size_t index) { return nail(index).paw->getSlotWorldPosition(nail(index).baseSlot); }
    Vec2 scissors() { return look::position(look::named(&game, "tool_scisssor")); }
    auto doneCount() { return std::ranges::count(game.getNails(), true, &P010::Nail::done); }

    void lockOntoLastNail() {
        player.playUntilStep("cut");
        // Ends on the nail's cut bone, which makes nail 7 the target without cutting it.
        player.drag(scissors(), nail(7).paw->getBoneWorldPosition(nail(7).cutBone));
        player.wait(0.3f);
    }

    /// A tap as quick as can be.
    void jab(Vec2 point) {
        player.game().touchDown(point);
        player.game().touchUp();
    }

    void paint(const std::string& bottle, const Rect& area) {
        Node* cap = look::named(&game, bottle + "/brush_cap");
        ASSERT_TRUE(player.grab(cap));
        // Draws the cap 130 units down, clear of the bottle, before the strokes begin.
        player.moveTo(player.finger() - Vec2{0.f, 130.f});
        player.wait(0.2f);
        // The brush tip is what gets steered over the area, in rows 8 units apart, and not the
        // finger.
        player.scrub(area, 8.f, look::named(cap, "drawNode"));
        player.release();
        player.wait(0.5f);
    }

    P010& game = dynamic_cast<P010&>(player.open(GameNumber::Manicure));
};

TEST_F(ManicureTest, ScissorsLockOnWithoutCuttingAndGoRoundByThemselves) {
    lockOntoLastNail();
    EXPECT_EQ(game.getTargetNail(), 7u);
    EXPECT_EQ(doneCount(), 0);

    player.tap(scissors());
    player.wait(1.f);
    EXPECT_TRUE(nail(7).done);
    // The target wraps round from the last nail to the first.
    EXPECT_EQ(game.getTargetNail(), 0u);

    // A touch that misses moves nothing, and the hint comes back.
    player.drag({700.f, 700.f}, {900.f, 650.f});
    player.wait(3.2f);
    EXPECT_EQ(game.getTargetNail(), 0u);
    EXPECT_TRUE(look::named(&game, "finger")->isVisible());
}

TEST_F(ManicureTest, ScissorsWiggleOnlyUntilTheFirstTouch) {
    player.playUntilStep("cut");
    Node* tool = look::named(&game, "tool_scisssor");
    EXPECT_GT(tool->getNumberOfRunningActions(), 0);

    // Taken somewhere without a nail and let go: they go home and stay still.
    player.drag(scissors(), scissors() + Vec2{0.f, 150.f});
    player.wait(12.f);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(game.getTargetNail());
}

TEST_F(ManicureTest, TapDuringTheLastSnipDoesNotCountAsACut) {
    lockOntoLastNail();
    // The first jab snips nail 7 and the second picks nail 2 at once. The third comes 0.23 seconds
    // later and must not cut, so nail 2 is the target but not done.
    jab(middleOf(7));
    jab(middleOf(2));
    player.game().advance(0.23f);
    jab(middleOf(2));
    EXPECT_EQ(game.getTargetNail(), 2u);
    EXPECT_FALSE(nail(2).done);
}

TEST_F(ManicureTest, TwoClippingsInTheAirEndTheCuttingOnce) {
    lockOntoLastNail();
    // Cuts nails 7 down to 2 and leaves 0 and 1 for the finish. A nail may need several taps,
    // hence the inner loop.
    for (std::size_t index = 7; index > 1; --index) {
        while (!nail(index).done) {
            player.tap(middleOf(index));
            player.wait(1.f);
        }
    }
    ASSERT_EQ(game.getTargetNail(), 0u);
    jab(middleOf(0));
    jab(middleOf(1));
    // Short enough for the clipping of nail 0 to be still in the air when nail 1 is cut. The end
    // must then come once, with no target and no hint left over.
    player.game().advance(0.35f);
    jab(middleOf(1));
    ASSERT_EQ(doneCount(), 8);

    player.wait(3.f);
    EXPECT_EQ(game.getTask(), P010::Task::Filing);
    EXPECT_FALSE(game.getTargetNail());
    EXPECT_FALSE(look::named(&game, "finger")->isVisible());
}

TEST_F(ManicureTest, FilingANailTakesNineRubsAQuarterOfASecondApart) {
    player.playUntilStep("file");
    player.press(middleOf(0));
    int frames = 0;
    for (; !nail(0).done && frames < 300; ++frames) {
        // One move is sent per frame, so `frames` also measures time. The finger swings between 10
        // and 20 units left of the middle.
        player.game().touchMove(middleOf(0) + Vec2{frames % 2 ? -10.f : -20.f, 0.f});
    }
    // The first of the nine rubs counts at once, which leaves eight gaps of 15 frames, or 120 in
    // all.
    EXPECT_NEAR(frames, 8 * 15, 18);
    EXPECT_EQ(doneCount(), 1);
}

TEST_F(ManicureTest, PolishStaysOnTheNailWipesOffAndEarnsNext) {
    player.playUntilStep("polish");
    player.wait(2.f);
    EXPECT_FALSE(game.nextIsVisible());

    const Vec2 nailTop = middleOf(0) + Vec2{0.f, 20.f};
    // The strokes reach from 10 to 90 units above the middle. The point at 70 is inside them and
    // still must not be blue, so the polish is held to the shape of the nail.
    paint("kind_01", Rect::centredOn(nailTop + Vec2{0.f, 30.f}, {80.f, 80.f}));
    EXPECT_TRUE(game.nextIsVisible());
    const auto isBlue = [this](Vec2 offset) {
        return pixels::looks(player.game().pixelAt(middleOf(0) + offset), kBluePolish, 40);
    };
    EXPECT_TRUE(isBlue({0.f, 20.f}));
    EXPECT_FALSE(isBlue({0.f, -20.f})) << "below the strokes";
    EXPECT_FALSE(isBlue({0.f, 70.f})) << "beyond the nail";

    paint("clear", Rect::centredOn(nailTop, {60.f, 60.f}));
    EXPECT_FALSE(isBlue({0.f, 20.f}));
}

TEST_F(ManicureTest, PaintedPawsArriveAliveInTheDressUp) {
    player.playUntilStep("polish");
    paint("kind_01", Rect::centredOn(middleOf(0), {60.f, 80.f}));
    // A weak pointer does not keep the paw alive, so it can show both that the paw survives the
    // change of scene and that it is freed later.
    const WeakPtr<KZSkeletonAnimation> paw = nail(0).paw;
    // Copied, because the nail belongs to the scene that is about to be left.
    const std::string slot = nail(0).baseSlot;
    player.tapNext(game);
    player.playUntilStep("categories");

    ASSERT_TRUE(paw);
    const Vec2 before = paw->getSlotWorldPosition(slot);
    EXPECT_TRUE(pixels::looks(player.game().pixelAt(before), kBluePolish, 40));
    player.wait(0.8f);
    // A slot that has moved after 0.8 seconds shows that the paw is still animated.
    EXPECT_NE(paw->getSlotWorldPosition(slot), before);

    player.open(GameNumber::DressHands);
    player.wait(1.f);
    EXPECT_FALSE(paw) << "the hand-over must not keep the paw";
}

} // namespace
} // namespace ravok
