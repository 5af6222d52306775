/*
 * Plays the named ranges of one animated layout and checks what the timeline writes to its nodes,
 * which events it reports and when its action ends. A test starts a range through the layout, may
 * attach callbacks or offsets to the play it gets back, and then steps frames, each a sixtieth of
 * a second unless a test picks its own step. Callbacks append to one shared list, whose order is
 * then compared as a whole.
 */
#include <gmock/gmock.h>

#include "platform/action/actions.h"
#include "support/game_test.h"
#include "support/test_paths.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LayoutTimeline : public GameTest {
protected:
    LayoutTimeline() : GameTest({.assetsDir = fixturesDir()}) {}

    // Returns the play it was given, so that a test can wrap the starting call and go on chaining.
    // The last-frame entry records where the tool is at that moment, which shows whether the final
    // values are written before the callback runs.
    KZActionTimeline* listenTo(KZActionTimeline* play) {
        play->setFrameEventCallback([this](const std::string& event) { heard.push_back(event); });
        play->setLastFrameCallback([this] { heard.push_back("last at " + std::to_string(int(tool->getPositionX()))); });
        return play;
    }

    // The order of these members matters: the node pointers are initialised from layout, so it has
    // to be declared before them. The scene graph holds the nodes, and the pointers are not
    // cleared when a test removes one.
    KZLayerJson* layout = addToScene(KZLayerJson::create("layout/animated.json"));
    Node* tool = layout->getSubNode("tool");
    Node* bar = layout->getSubNode("bar");
    Node* sign = layout->getSubNode("sign");
    std::vector<std::string> heard;
};

TEST_F(LayoutTimeline, ShowsFrameZeroAtLoadAndTweensEachProperty) {
    EXPECT_EQ(tool->getPosition(), Vec2(-100.f, 5.f));
    EXPECT_EQ(bar->getPositionX(), 50.f) << "a value holds before its first key";
    EXPECT_EQ(layout->getAnimationDuration("barIn"), 1.f);

    layout->playAnimation("barIn");
    advanceFrames(30);
    // Half the time has passed, but 150 is just a quarter of the way from 50 to 450; an even move
    // would be at 250.
    EXPECT_NEAR(bar->getPositionX(), 150.f, 0.01f);
    EXPECT_EQ(sign->getOpacity(), 100);
    EXPECT_EQ(sign->getScale(), 2.f);
    EXPECT_NEAR(sign->getRotation(), 350.f, 0.1f);
    EXPECT_EQ(sign->getContentSize(), Size(40.f, 20.f));
    advanceFrames(30);
    EXPECT_EQ(bar->getPositionX(), 450.f);
    EXPECT_EQ(sign->getScale(), 3.f);
    EXPECT_EQ(sign->getContentSize(), Size(30.f, 30.f));
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);

    layout->getActionTimeline()->setTimeSpeed(0.5f);
    // At half speed the one-second range takes two seconds, so 60 frames now reach the point that
    // 30 reached before, with the same opacity of 100.
    EXPECT_EQ(layout->getAnimationDuration("barIn"), 2.f);
    layout->playAnimation("barIn");
    advanceFrames(60);
    EXPECT_EQ(sign->getOpacity(), 100);
}

TEST_F(LayoutTimeline, EventsFireOnceEachInsideTheRangeHoweverLongTheFrames) {
    listenTo(layout->playAnimationOnly("toolIn"));
    // Starting a range reports nothing until a frame is stepped, so callbacks attached right after
    // the start still hear the event of its first frame.
    EXPECT_THAT(heard, IsEmpty());
    for (int i = 0; i < 10; ++i) {
        // A step of 0.09 seconds covers 5.4 frames, so events can fall between two steps and must
        // still be heard, once and in order. The range ends during the sixth step, and the
        // remaining four must add nothing.
        stepFrame(0.09f);
    }
    EXPECT_THAT(heard, ElementsAre("start", "two", "three", "Aniend", "last at 200"));
}

TEST_F(LayoutTimeline, ALoopRepeatsItsEventsUntilItIsStopped) {
    listenTo(layout->playAnimationOnly("toolIn", false, true));
    advanceFrames(32);
    layout->stopAllAnimation();
    advanceFrames(60);
    EXPECT_THAT(heard, ElementsAre("start", "two", "three", "Aniend", "last at 200", "start", "two"));
    // The tool moves from -100 to 200 in 30 frames, or 10 a frame. Of the 32 frames two belong to
    // the second round, so it stops at -100 + 20 = -80, and the 60 frames after the stop leave it
    // there.
    EXPECT_NEAR(tool->getPositionX(), -80.f, 0.01f);
}

TEST_F(LayoutTimeline, ACallbackMayStartTheNextPlayAndRemoveTheLayout) {
    listenTo(layout->playAnimationOnly("toolIn"))->setFrameEventCallback([this](const std::string& event) {
        heard.push_back(event);
        if (event == "two") {
            // Passing true stops the play that is reporting this very event, so the rest of its
            // events and its last-frame callback must stay silent. The new play then removes the
            // layout from inside its own callback, after which the test may read just the list.
            layout->playAnimationOnly("barIn", true)->setLastFrameCallback([this] {
                heard.push_back("bar");
                layout->removeFromParent();
            });
        }
    });
    stepFrame(0.1f);
    advance(2.f);
    EXPECT_THAT(heard, ElementsAre("start", "two", "bar"));
}

TEST_F(LayoutTimeline, PlayingOnlyARangeLeavesOtherNodesAlone) {
    tool->setPositionX(7.f);
    tool->runAction(delay(9.f));
    EXPECT_EQ(layout->playAnimationOnly("barIn")->getTimelines().size(), 5u);
    advanceFrames();
    EXPECT_TRUE(tool->getPositionX() == 7.f && tool->getNumberOfRunningActions() == 1);

    layout->playAnimation("barIn", true);
    // The single action on the layout is the new play, which has replaced the earlier one; passing
    // true has also ended the delay that was running on the tool.
    EXPECT_TRUE(layout->getNumberOfRunningActions() == 1 && tool->getNumberOfRunningActions() == 0);
    advanceFrames();
    // The full play drives nodes without a key in the range as well: the tool gets the value its
    // timeline holds there, the 200 on which toolIn ended.
    EXPECT_EQ(tool->getPositionX(), 200.f);
    tool->setPositionX(7.f);
    advanceFrames();
    EXPECT_EQ(tool->getPositionX(), 7.f) << "a value that stands still is written once";
}

TEST_F(LayoutTimeline, OffsetsBelongToOnePlayUnlessGivenToTheMaster) {
    for (int i = 0; i < 2; ++i) {
        KZActionTimeline* play = layout->playAnimation("toolIn");
        play->setPositionFrameOffset({10.f, 0.f});
        play->setPositionFrameOffset("bar", {0.f, 3.f});
        advance(0.5f);
        EXPECT_EQ(tool->getPosition(), Vec2(210.f, 5.f));
        // The offset for all nodes and the one for the bar add up: 50 + 10 across and 0 + 3 up.
        // The second round must give the same sums, so nothing is carried over from the first.
        EXPECT_EQ(bar->getPosition(), Vec2(60.f, 3.f));
    }
    layout->getActionTimeline()->setPositionFrameOffset({20.f, 0.f});
    tool->setPosition(20.f, 5.f);
    // The move now starts from the tool's own x of 20 and ends at 200 plus the master's offset of
    // 20, so halfway it stands at (20 + 220) / 2 = 120.
    layout->playAnimationOnly("toolIn")->setFirstKeyframePosition();
    advance(0.25f);
    EXPECT_TRUE(isNear(tool->getPosition(), {120.f, 5.f}));
}

TEST_F(LayoutTimeline, PlaysOnAnotherNodeFromWhereThatIs) {
    Node* other = addToScene(Node::create());
    other->setPosition(1000.f, 100.f);
    layout->playAnimationRelative(other, "toolIn");
    // The play runs on the other node, so stopping the layout's animations must not touch it. The
    // keys are added to where that node stood: 1000 + 200 and 100 + 5.
    layout->stopAllAnimation();
    advance(0.5f);
    EXPECT_EQ(other->getPosition(), Vec2(1200.f, 105.f));
    EXPECT_EQ(tool->getPositionX(), -100.f);
}

TEST_F(LayoutTimeline, SurvivesTheLossOfItsNodesAndReportsUnknownNames) {
    bool ended = false;
    layout->playAnimation("barIn")->setLastFrameCallback([&] { ended = true; });
    bar->removeFromParent();
    advance(1.f);
    EXPECT_TRUE(ended);

    // A name the timeline does not know still gives a play that can take callbacks, but it reports
    // no events, ends at once and leaves one entry in the log.
    listenTo(layout->playAnimationOnly("unknown"));
    advanceFrames();
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(logged(LogLevel::Missing), ElementsAre(testing::HasSubstr("unknown")));
}

TEST_F(LayoutTimeline, AnInnerActionReplacesTheOneBeforeAndIsCutToTheTimeLeft) {
    KZLayerJson* nested = layout->getSubLayerJson("nested");
    layout->playAnimationOnly("sway", false, true);
    advance(1.f);
    // The looping range starts the inner animation again and again, and each start must replace
    // the one before, or the actions would pile up on the nested layout.
    EXPECT_EQ(nested->getNumberOfRunningActions(), 1);

    layout->playAnimation("close", true);
    advance(1.f);
    EXPECT_EQ(nested->getSubNode("lamp")->getPosition(), Vec2(10.f, 0.f));
    EXPECT_EQ(nested->getNumberOfRunningActions(), 0);
}

} // namespace
} // namespace ravok
