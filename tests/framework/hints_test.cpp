/*
 * Exercises the hints that show a child what to do: arrows, a tapping finger, swiping hands and
 * small node animations, and also the meter that recognises strokes. The tests start a hint,
 * advance the clock to a telling moment and compare position, rotation, scale or visibility.
 * Several start a second hint over the first, or stop one midway, to check that nothing of it
 * remains.
 */
#include "framework/hints/interactive_animation.h"
#include "framework/hints/speed_struct.h"
#include "framework/hints/swipe_hints.h"
#include "framework/hints/tip_arrow_component.h"
#include "framework/steps/game_common_func.h"
#include "framework_test.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

// The fixture is itself the arrow component, so the tests call beginTip, endTip and
// releaseMarkArrow directly on it.
class Hints : public FrameworkTest, public TipArrowComponent {
protected:
    // A user tag of 0 marks an unfinished target. The holder is tested first, because a target
    // whose node has gone has no tag to ask for.
    void beforeTipRefresh() override {
        for (TipArrow& target : m_targets) {
            target.needsTip = target.holder && target.holder->getUserTag() == 0;
        }
    }

    static KZSkeletonAnimation* addHand(Node* parent) {
        KZSkeletonAnimation* hand = KZSkeletonAnimation::createWithFile("game/skeleton/common/common");
        parent->addChild(hand);
        return hand;
    }

    std::vector<TipArrow> m_targets;
};

TEST_F(Hints, TheMarkStaysOnOneUnfinishedTargetUntilItIsReleasedOrGone) {
    beginTip(m_targets);
    EXPECT_EQ(getMarkArrow(), nullptr);

    m_targets.resize(3);
    for (TipArrow& target : m_targets) {
        target.createArrow(scene(), addSquare({300, 300}));
        target.holder->setUserTag(1);
    }
    // Only the middle target is unfinished, which leaves beginTip a single choice.
    m_targets[1].holder->setUserTag(0);
    beginTip(m_targets);
    advanceFrames();
    ASSERT_EQ(getMarkArrow(), m_targets[1].arrow);
    EXPECT_EQ(m_targets[1].holder->getPosition(), Vec2(300, 300));

    endTip();
    EXPECT_FALSE(m_targets[1].arrow->isVisible());
    // The marked target is now finished and another is not, yet the mark must stay where it was:
    // endTip only hides the arrow, and releasing a different arrow is refused.
    m_targets[1].holder->setUserTag(1);
    m_targets[2].holder->setUserTag(0);
    EXPECT_FALSE(releaseMarkArrow(m_targets[0].arrow));
    beginTip(m_targets);
    EXPECT_TRUE(m_targets[1].arrow->isVisible());

    // Once the marked node is gone the mark moves by itself to the remaining unfinished target,
    // which the successful release of that target's arrow proves.
    m_targets[1].holder->removeFromParent();
    endTip();
    beginTip(m_targets);
    EXPECT_TRUE(releaseMarkArrow(m_targets[2].arrow));
}

TEST_F(Hints, EveryArrowCycleMovesAsItsKindSaysAndEndsHiddenAtRest) {
    // The seconds lead to the far point of each movement, starting from {100, 100} and 90 degrees:
    // Nudge rises by 10, Slide by 25, and Swing turns back by 22.5 without moving.
    const struct {
        RNAniTypeArrow kind;
        float seconds;
        Vec2 position;
        float rotation;
    } cases[] = {{RNAniTypeArrow::Nudge, 0.35f, {100, 110}, 90},
                 {RNAniTypeArrow::Slide, 0.5f, {100, 125}, 90},
                 {RNAniTypeArrow::Swing, 0.5f, {100, 100}, 67.5f}};
    TipArrowSprite* arrow = addToScene(TipArrowSprite::create("game/common/arrow.png", {100, 100}, 90, 1));
    arrow->setFlippedX(true);
    // One arrow serves the three kinds, so a cycle that did not return to rest would also spoil
    // the next case.
    for (const auto& [kind, seconds, position, rotation] : cases) {
        arrow->playTipAni(kind, false, 1.f, 0.f);
        // The delay is one second, so the arrow must still be hidden after 0.9.
        advance(0.9f);
        EXPECT_FALSE(arrow->isVisible());
        advance(0.1f + seconds);
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_TRUE(isNear(arrow->getPosition(), position));
        EXPECT_NEAR(arrow->getRotation(), rotation, 0.01f);
        advance(5.f);
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_TRUE(isNear(arrow->getPosition(), {100, 100}));
        EXPECT_NEAR(arrow->getRotation(), 90, 0.01f);
    }
    EXPECT_EQ(TipArrowSprite::create("none.png", {}, 0, 1), nullptr);
}

TEST_F(Hints, TheFingerTapsThenSlidesAndIsBusyUntilStopped) {
    KZSkeletonAnimation* finger = addHand(scene());
    // The finger accepts a tip only while its tag is 0.
    finger->setUserTag(0.f);
    GameCommonFunc::fingerTip(finger, {100, 100}, {200, 100}, {0, 50}, false);
    advance(0.75f);
    EXPECT_EQ(finger->getPlayingAnimationName(), "aniTap_03");
    advance(0.5f);
    EXPECT_TRUE(isNear(finger->getPosition(), {190, 95}));

    advance(1.f);
    // The first tip has run its course after 2.25 seconds, but the finger stays taken until
    // stopFingerTip frees it. The same call made after the stop does show it.
    GameCommonFunc::fingerTip(finger, {}, {}, {}, true);
    EXPECT_FALSE(finger->isVisible());
    GameCommonFunc::stopFingerTip(finger);
    GameCommonFunc::fingerTip(finger, {}, {}, {}, true);
    advance(2.f);
    EXPECT_TRUE(finger->isVisible());

    // Any tag but 0 keeps the finger to itself, the -1 of a new node too.
    for (const float tag : {-1.f, 0.5f}) {
        // The stop leaves the tag at 0, so the tag under test has to be set after it.
        GameCommonFunc::stopFingerTip(finger);
        finger->setUserTag(tag);
        GameCommonFunc::fingerTip(finger, {}, {}, {}, true);
        advance(2.f);
        EXPECT_FALSE(finger->isVisible()) << tag;
        EXPECT_EQ(finger->getUserTag(), tag);
    }
}

TEST_F(Hints, SwipingHandsCoverTheirTargetAndReturnHome) {
    KZLayer* layer = addToScene(KZLayer::create());
    KZSprite* target = addSquare({300, 300}, layer);
    KZSkeletonAnimation* hand = addHand(layer);
    hand->setPosition(300, 300);

    KidTech* rub = addToScene(KidTech::createKidTech(layer, target, hand));
    rub->delayShow(0.2f, false);
    // The second request replaces the first: had the 0.2 seconds still counted, the layer would be
    // visible at 0.9.
    rub->delayShow(1.f, true);
    advance(0.9f);
    EXPECT_FALSE(layer->isVisible());
    advance(0.6f);
    // The target is 100 wide, so the hand swings 50 to either side of its centre at 300.
    EXPECT_NEAR(std::abs(hand->getPositionX() - 300), 50, 2);
    advance(1.6f);
    EXPECT_FALSE(layer->isVisible());

    TeachLayer teach;
    teach.setDir(TeachLayer::DIR::Vertical);
    teach = TeachLayer(layer, target, hand);
    // Showing twice must not make the hand take a point in mid-swipe for its home; after the stop
    // it has to be back at {300, 300}.
    teach.show(GameNumber::Massage);
    teach.show(GameNumber::Massage);
    advance(1.f);
    EXPECT_NEAR(std::abs(hand->getPositionY() - 300), 50, 0.01f);
    teach.stop();
    EXPECT_EQ(hand->getPosition(), Vec2(300, 300));
}

TEST_F(Hints, AMoveReplacesTheOneBeforeAndReportsItsDuration) {
    Node* node = addToScene(Node::create());
    int arrivals = 0;
    // The replaced move would add 10 on arrival, so a final count of 1 shows that only the second
    // one reported.
    EXPECT_EQ(InteractiveAnimation::moveWithEndFunc(node, RNAniTypeMove::Slow, {100, 0}, [&] { arrivals += 10; }),
              0.5f);
    advance(0.25f);
    EXPECT_EQ(InteractiveAnimation::move(node, RNAniTypeMove::BackIn, {0, 50}, 0.25f, 2.f, {5, 0}, 0.5f, {},
                                         [&] { ++arrivals; }),
              1.25f);
    advance(1.25f);
    // The target {0, 50} plus the offset {5, 0}.
    EXPECT_EQ(node->getPosition(), Vec2(5, 50));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Hints, StoppingATipUndoesItAndFreesOneThatStillWaits) {
    KZSprite* square = addSquare({});
    for (const RNAniTypeTip kind :
         {RNAniTypeTip::Pulse, RNAniTypeTip::Fade, RNAniTypeTip::Wobble, RNAniTypeTip::Sway}) {
        const auto isAtRest = [&] {
            return square->getScale() == 1 && square->getRotation() == 0 && square->getOpacity() == 255;
        };
        InteractiveAnimation::tipDelay(square, kind, 0.1f);
        // Long enough to be past the delay and in the middle of the movement.
        advance(0.85f);
        EXPECT_FALSE(isAtRest());
        InteractiveAnimation::stopTip(square);
        advance(0.1f);
        EXPECT_TRUE(isAtRest());
    }

    // The callback holds a second reference, so a use count of 1 after the stop shows that the
    // waiting tip was destroyed and not merely halted.
    const auto held = std::make_shared<int>();
    InteractiveAnimation::tip(square, RNAniTypeTip::Pulse, 5.f, 0, true, 1.f, 1.f, [held] {});
    advanceFrames();
    InteractiveAnimation::stopTip(square);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Hints, NodesPopInAndShrinkAwayInPlace) {
    const WeakPtr<KZSprite> square = addSquare({40, 40});
    InteractiveAnimation::showDelay(square, RNAniTypeShow::Pop, 0.1f);
    // The node is shrunk at once, before the delay has passed, so it does not flash at full size
    // first.
    EXPECT_EQ(square->getScale(), 0);
    advance(0.4f);
    EXPECT_EQ(square->getScale(), 1);

    Vec2 lastPosition;
    // The callback can still read the node, so it runs before the node is freed. The weak pointer
    // checked afterwards shows that hiding also removes the node.
    InteractiveAnimation::hideWithEndFunc(square, RNAniTypeHide::Shrink, [&] { lastPosition = square->getPosition(); });
    advance(0.5f);
    EXPECT_EQ(lastPosition, Vec2(40, 40));
    EXPECT_FALSE(square);
}

TEST(StrokeSpeed, TakesTwoFastIntervalsAlongItsDirection) {
    // Feeds a fresh meter one position every 0.06 seconds and counts the calls that complete a
    // stroke. A step of 30 means a speed of 500 a second and a step of 24 means 400, which is too
    // slow.
    const auto strokesIn = [](int frames, Vec2 step, SpeedStruct::DIR direction, bool useLong) {
        SpeedStruct meter;
        meter.setDir(direction);
        int strokes = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            strokes += meter.addTime(0.06f, step * frame, useLong) == SpeedStruct::kStroke;
        }
        return strokes;
    };
    using enum SpeedStruct::DIR;
    EXPECT_EQ(strokesIn(3, {30, 0}, Both, false), 0);
    EXPECT_EQ(strokesIn(4, {30, 0}, Both, false), 1);
    // The first stroke takes four calls, but the second is there after only three more.
    EXPECT_EQ(strokesIn(7, {30, 0}, X, false), 2) << "the distance of a stroke counts towards the next";
    EXPECT_EQ(strokesIn(20, {24, 0}, Both, false), 0);
    // Fast movement across the chosen axis counts for nothing.
    EXPECT_EQ(strokesIn(20, {300, 0}, Y, false), 0);
    EXPECT_EQ(strokesIn(20, {30, 0}, Both, true), 0);
    EXPECT_EQ(strokesIn(12, {60, 0}, Both, true), 1);
}

} // namespace
} // namespace ravok
