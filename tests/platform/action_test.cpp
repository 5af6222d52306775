/*
 * Checks the timing rules of actions and scheduled jobs by letting them write letters. note()
 * makes an action that appends its letter to m_notes when it fires, so the string shows what ran,
 * how often and in which order. Tests start actions on m_node or jobs on the scheduler, move the
 * game's time by seconds or by frames, and compare the string, or the node's position, at chosen
 * moments.
 */
#include "platform/action/actions.h"
#include "platform/action/scheduler.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace ravok {
namespace {

class Actions : public GameTest {
protected:
    // An instant action: it takes no time, so it fires in the frame in which the sequence reaches
    // it.
    Action* note(char letter) {
        return call([this, letter] { m_notes += letter; });
    }

    Node* m_node = addToScene(Node::create());
    std::string m_notes;
};

TEST_F(Actions, InstantsFireOnceAcrossALongFrameAndNeverInline) {
    // The delays up to 'd' add up to 0.01 + 3 * 0.01 = 0.04 seconds, so one frame of 0.1 must run
    // through all of them, and a move of no duration must land in it too. The null pointer is
    // skipped and does not end the list: 'e' still comes.
    m_node->runAction(sequence(note('a'), delay(0.01f), note('b'), repeat(sequence(delay(0.01f), note('c')), 3),
                               spawn(note('d'), moveTo(0.f, {5, 5})), nullptr, delay(1.f), note('e')));
    // runAction itself fires nothing; the first letter waits for a frame.
    EXPECT_EQ(m_notes, "");
    stepFrame(0.1f);
    EXPECT_EQ(m_notes, "abcccd");
    EXPECT_EQ(m_node->getPosition(), Vec2(5, 5));
    advance(2.f);
    EXPECT_EQ(m_notes, "abcccde");
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, EveryEasingIsContinuousAndLandsExactly) {
    // The range ends at BounceInOut, so an easing declared behind it would not be tried.
    for (int index = 0; index <= static_cast<int>(Easing::BounceInOut); ++index) {
        SCOPED_TRACE(index);
        const auto easing = static_cast<Easing>(index);
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring thousandths may differ by 0.05 at most, which lets a steep curve pass
            // but not a jump.
            ASSERT_NEAR(applyEasing(easing, step / 1000.f), applyEasing(easing, (step + 1) / 1000.f), 0.05f);
        }
        // From such a start, adding the whole distance in floating point need not give the target
        // exactly. The comparisons below are exact, so the last update has to land on the target
        // itself. The fade ends halfway, while the others still run.
        m_node->setPosition(-1234.567f, 0.1f);
        m_node->setScale(0.3f);
        m_node->runAction(ease(easing, spawn(moveTo(0.1f, {0.7f, 33.3f}), scaleTo(0.1f, 1.1f), fadeTo(0.05f, index))));
        advance(0.1f);
        EXPECT_EQ(m_node->getPosition(), Vec2(0.7f, 33.3f));
        EXPECT_EQ(m_node->getScale(), 1.1f);
        EXPECT_EQ(m_node->getOpacity(), index);
    }
}

TEST_F(Actions, BackEasingOvershootsWithoutEndingEarly) {
    m_node->runAction(sequence(easeBackOut(moveTo(1.f, {100, 0})), note('a')));
    advance(0.6f);
    // At 0.6 of the time this curve is at about 1.1, so x is 110 and past its target. The sequence
    // must go by time and not by the value reached, or 'a' would have fired already.
    EXPECT_NEAR(m_node->getPositionX(), 110, 0.5f);
    EXPECT_EQ(m_notes, "");
}

TEST_F(Actions, MovesAddToOtherMovesAndToDrags) {
    m_node->runAction(moveTo(1.f, {100, 0}));
    m_node->runAction(jumpBy(1.f, {0, 10}, 80, 1));
    advance(0.5f);
    // Each action adds its own share: the move gives x = 50, the jump gives half of 10 plus its
    // full height of 80, so y = 85. The 7 added by hand next is kept in the same way, and x ends
    // at 107.
    EXPECT_TRUE(isNear(m_node->getPosition(), {50, 85}));
    m_node->setPositionX(m_node->getPositionX() + 7);
    advance(0.5f);
    EXPECT_TRUE(isNear(m_node->getPosition(), {107, 10}));
}

TEST_F(Actions, RotateToTakesTheShortWayAndBezierToIsAbsolute) {
    m_node->setRotation(350);
    m_node->setPosition(100, 100);
    m_node->runAction(spawn(rotateTo(1.f, 30), bezierTo(1.f, {100, 200}, {200, 200}, {200, 100})));
    advance(0.5f);
    // From 350 to 30 is 40 degrees forward or 320 back; halfway along the short way is 370, which
    // reads as 10.
    EXPECT_NEAR(m_node->getRotation(), 10, 0.01f);
    // At half time a cubic curve weighs its points 1, 3, 3, 1 over 8: x = (100 + 300 + 600 + 200)
    // / 8 = 150 and y = (100 + 600 + 600 + 100) / 8 = 175.
    EXPECT_TRUE(isNear(m_node->getPosition(), {150, 175}));
}

TEST_F(Actions, ForeverMayEndASequenceAndNeverSpins) {
    m_node->runAction(sequence(delay(0.5f), repeatForever(sequence(delay(0.25f), note('a')))));
    advance(1.5f);
    // The letters fall at 0.75, 1.0, 1.25 and 1.5 seconds.
    EXPECT_EQ(m_notes, "aaaa");

    m_node->stopAllActions();
    // A loop without any duration may go round once a frame. If it used up the frame's time like
    // other sequences, it would never leave the frame.
    m_node->runAction(repeatForever(note('b')));
    advanceFrames(2);
    EXPECT_EQ(m_notes, "aaaabb");
}

TEST_F(Actions, ASequenceHonoursADurationDrawnAtTheStart) {
    // Draws its duration on starting, so the sequence has to ask for it then and not when it is
    // built. The same object is started twice and grows each time: the rounds last 0.5 + 0.5 and
    // 0.5 + 1.0 seconds, which puts the second 'a' at 2.5.
    class GrowingDelay : public IntervalAction {
        void onStart() override { setDuration(getDuration() + 0.5f); }
        void update(Node&, float) override {}
    };
    m_node->runAction(repeat(sequence(delay(0.5f), autoreleased<GrowingDelay>(), note('a')), 2));
    advance(2.45f);
    EXPECT_EQ(m_notes, "a");
    advance(0.05f);
    EXPECT_EQ(m_notes, "aa");
}

TEST_F(Actions, ACallbackMayStopOrRestartItsActionOrRemoveItsNode) {
    m_node->runAction(sequence(call([this] { m_node->stopAllActions(); }), note('x')));
    advanceFrames();

    Action* again = nullptr;
    // The callback captures the variable by reference, because it gets its value only after the
    // sequence has been built. Each frame notes 'a' and starts over, so 'x' is never reached.
    again = m_node->runAction(sequence(note('a'), call([&] { m_node->runAction(again); }), note('x')));
    advanceFrames(2);
    m_node->stopAction(again);

    const WeakPtr<Node> watched = m_node;
    // Nothing but the scene keeps the node alive, so removing it destroys it once its running
    // actions let go. After this frame m_node points to nothing and must not be used.
    m_node->runAction(spawn(call([this] { m_node->removeFromParent(); }), moveBy(1.f, {1, 1})));
    m_node->runAction(note('x'));
    advanceFrames();
    EXPECT_EQ(m_notes, "aa");
    EXPECT_FALSE(watched);
}

TEST_F(Actions, InstantsRightAfterRemoveSelfStillFire) {
    // What takes no time still belongs to the frame of the removal, so 'a' fires; the delay needs
    // another frame, which the removed node never gets.
    m_node->runAction(sequence(fadeOut(0.1f), removeSelf(), note('a'), delay(0.1f), note('x')));
    advance(1.f);
    EXPECT_EQ(m_notes, "a");
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(Actions, StopByTagStopsOneAndTargetedMovesAnother) {
    Node* other = addToScene(Node::create());
    m_node->runAction(note('x'), 7);
    m_node->runAction(sequence(targeted(other, moveTo(0.1f, {3, 4})), note('a')), 7);
    // Both actions carry tag 7, and only the first started is stopped.
    m_node->stopActionByTag(7);
    advance(0.1f);
    EXPECT_EQ(m_notes, "a");
    EXPECT_EQ(other->getPosition(), Vec2(3, 4));
    EXPECT_EQ(m_node->getPosition(), Vec2());
}

TEST_F(Actions, AFrameRunsActionsThenUpdatesThenTimers) {
    Scheduler& scheduler = Scheduler::instance();
    // The jobs are registered in another order than they run in. Actions come first, then updates
    // by rising priority, then timers. The address of m_notes merely serves as a second target
    // beside the fixture.
    m_node->scheduleOnce("timer", 0.f, [this] { m_notes += 't'; });
    scheduler.scheduleUpdate(
        this, [this](float) { m_notes += 'v'; }, 1);
    scheduler.scheduleUpdate(
        &m_notes, [this](float) { m_notes += 'u'; }, 0);
    m_node->runAction(note('a'));
    advanceFrames();
    EXPECT_EQ(m_notes, "auvt");
}

TEST_F(Actions, ReschedulingRestartsAJobAndPlainTargetsOutliveScenes) {
    Scheduler& scheduler = Scheduler::instance();
    scheduler.schedule(this, "job", 0.5f, [this](float) { m_notes += 'x'; });
    advance(0.4f);
    // The same name on the same target replaces the job and drops the 0.4 seconds already waited,
    // so 'x' never fires. In 0.9 seconds a job of 0.2 runs four times, and the change of scene
    // does not end it, since its target is no node.
    scheduler.schedule(this, "job", 0.2f, [this](float) { m_notes += 'a'; });
    showScene(Scene::create());
    advance(0.9f);
    EXPECT_EQ(m_notes, "aaaa");
}

TEST_F(Actions, ATimerMayReplaceItselfOrRemoveItsNode) {
    const WeakPtr<Node> watched = m_node;
    // Replacing the job drops its running callback, yet the callback reads its captured string
    // afterwards, so it must be kept until it returns. Forty letters do not fit into a string's
    // own buffer, which makes a read from freed memory likely to show.
    m_node->schedule("job", 0.f, [this, letter = std::string(40, 'a')](float) {
        m_node->schedule("job", 0.f, [this](float) {
            // The node is used once more after its removal, so it has to live until the callback
            // is over.
            m_node->removeFromParent();
            m_notes += m_node->getParent() ? 'x' : 'b';
        });
        m_notes += letter.back();
    });
    advanceFrames();
    // The replacement does not run in the frame that scheduled it.
    EXPECT_EQ(m_notes, "a");
    advanceFrames(3);
    EXPECT_EQ(m_notes, "ab");
    EXPECT_FALSE(watched);
}

} // namespace
} // namespace ravok
