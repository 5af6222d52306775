/*
 * Feeds fingers, frames and direct calls to toolkit sprites and checks clicks, drags, pinches and
 * the way touches are shared between nodes. Callbacks made by note() add a name to a list, and
 * takeEvents() returns that list and empties it, so each check sees what happened since the last
 * one. The toolkit also keeps a global id of the finger in use, which has to be free again when a
 * touch ends, even if its node is gone. Ends requested by code arrive a frame later, so those
 * tests count frames.
 */
#include "platform/action/scheduler.h"
#include "platform/core/clock.h"
#include "platform/scene/director.h"
#include "support/widget_test.h"

namespace ravok {
namespace {

// Sprites are 100 points wide and high, so one placed here covers 250 to 350 on both axes.
constexpr Vec2 kHome{300.f, 300.f};
constexpr Vec2 kElsewhere{800.f, 300.f};

class TouchMixinTest : public WidgetTest {
protected:
    /// Clickable and draggable, and notes how each touch ends.
    KZSprite* addTool(Vec2 centre) {
        KZSprite* tool = addSprite(centre);
        tool->setOnClick(note("click"));
        tool->setOnMoveEnded(note("moveEnded"));
        tool->setOnTouchEnded(note("ended"));
        tool->setOnTouchCancelled(note("cancelled"));
        return tool;
    }
};

TEST_F(TouchMixinTest, ATouchIsAClickUntilItHasStrayedFifteenPoints) {
    const KZSprite* tool = addTool(kHome);
    // The limit applies to each axis by itself: this drag is 21 points long on the diagonal and
    // still a click.
    drag(kHome, kHome + Vec2{14.9f, 14.9f});
    EXPECT_EQ(takeEvents(), (Events{"click", "ended"}));

    touchDown(kHome);
    touchMove(kHome + Vec2{0.f, 15.f});
    // Returning to the start does not make it a click again, because straying is remembered for
    // the whole touch.
    touchMove(kHome);
    touchUp();
    EXPECT_EQ(takeEvents(), (Events{"moveEnded", "ended"}));

    touchDown(kHome);
    touchCancel();
    // After its own callback, a cancelled touch ends like any other, click included.
    EXPECT_EQ(takeEvents(), (Events{"cancelled", "click", "ended"}));
    EXPECT_FALSE(tool->isTouching());
}

TEST_F(TouchMixinTest, ASecondClickWithinTheWindowIsADoubleClick) {
    KZSprite* sprite = addSprite(kHome);
    sprite->setOnClick(note("click"));
    sprite->setOnDoubleClick(note("double"));
    // The pause comes before each click. 250 ms still makes a double click, which replaces the
    // plain one, and 251 ms starts anew. The sprite is called directly, so the clock moves by
    // these pauses alone.
    for (const double pauseSeconds : {0.0, 0.250, 0.251}) {
        Clock::advance(pauseSeconds);
        sprite->touchBegan({.location = kHome});
        sprite->touchEnded({.location = kHome});
    }
    EXPECT_EQ(takeEvents(), (Events{"click", "double", "click"}));
}

TEST_F(TouchMixinTest, TakesTouchesTellsWhetherAndWhereATapWorks) {
    KZLayer* parent = addLayer({0.f, 0.f, 10.f, 10.f});
    KZSprite* sprite = addSprite(kHome, parent);
    // Compares the answer of takesTouches() with what a tap really does, so the two cannot drift
    // apart.
    const auto expectTakes = [&](bool expected) {
        EXPECT_EQ(sprite->takesTouches(), expected);
        tap(sprite->getTouchRectInWorld().centre());
        EXPECT_EQ(!takeEvents().empty(), expected);
    };
    expectTakes(false);
    sprite->setOnClick(note("click"));
    expectTakes(true);
    parent->setVisible(false);
    expectTakes(false);
    // Lifts the bar set by the hidden parent, but not the one set by a disabled parent below.
    sprite->setInvisibleTouchAble(true);
    expectTakes(true);
    parent->setEnabled(false, true);
    expectTakes(false);
    parent->setEnabled(true, true);

    sprite->setCustomizeTouchRect({200.f, 0.f, 10.f, 10.f}, true);
    // The custom rectangle counts from the sprite's lower left corner: 250 + 200 = 450 across, and
    // 250 up. It replaces the sprite's own area, so a tap on the sprite itself then misses.
    EXPECT_EQ(sprite->getTouchRectInWorld(), (Rect{450.f, 250.f, 10.f, 10.f}));
    expectTakes(true);
    tap(kHome);
    EXPECT_TRUE(takeEvents().empty());

    sprite->setOnClick({});
    expectTakes(false);
}

TEST_F(TouchMixinTest, DragsFollowTheFingerInTheParentsSpaceWithinLocksAndClamp) {
    KZLayer* parent = addLayer({});
    parent->setScale(2.f);
    KZSprite* sprite = addSprite({100.f, 100.f}, parent);
    sprite->setMoveAble(true);
    const auto dragBy = [&](Vec2 offset) { drag(centreOf(sprite), centreOf(sprite) + offset); };

    // The parent is drawn at twice its size, so 100 by 60 on the screen is 50 by 30 in its space.
    dragBy({100.f, 60.f});
    EXPECT_TRUE(isNear(sprite->getPosition(), {150.f, 130.f}));
    sprite->setVerticalMove(false);
    dragBy({100.f, 60.f});
    EXPECT_TRUE(isNear(sprite->getPosition(), {200.f, 130.f}));
    sprite->setVerticalMove(true);
    // A width of zero pins x to 180, and y may run from 50 to 150. The drag would lead to (250,
    // 230) and is cut to (180, 150).
    sprite->setMoveAbleRect({180.f, 50.f, 0.f, 100.f});
    dragBy({100.f, 200.f});
    EXPECT_TRUE(isNear(sprite->getPosition(), {180.f, 150.f}));
}

TEST_F(TouchMixinTest, AVetoedStepIsMadeUpOnlyWithoutRelativeMove) {
    for (const bool relative : {true, false}) {
        KZSprite* sprite = addSprite(kHome);
        bool allowed = false;
        sprite->setRelativeMove(relative);
        // Refuses the first step and allows those after it. With relative moves the refused 40
        // points are lost and 10 remain; without them the sprite catches up to the full 50.
        sprite->setOnWillMoveTo([&](Node*, KZTouchEvent*) { return std::exchange(allowed, true); });
        touchDown(kHome);
        touchMove(kHome + Vec2{40.f, 0.f});
        touchMove(kHome + Vec2{50.f, 0.f});
        touchUp();
        EXPECT_FLOAT_EQ(sprite->getPositionX(), kHome.x + (relative ? 10.f : 50.f));
        sprite->removeFromParent();
    }
}

TEST_F(TouchMixinTest, TheRecordMeasuresTheDrag) {
    KZTouchEvent last;
    // Copies the record, so that it can be examined after the callback has returned.
    addSprite(kHome)->setOnMoving([&](Node*, KZTouchEvent* event) { last = *event; });
    touchDown(kHome);
    touchMove(kHome + Vec2{30.f, 0.f});
    touchMove(kHome + Vec2{90.f, 10.f});
    touchMove(kHome + Vec2{0.f, 5.f});
    touchMove(kHome + Vec2{-40.f, 5.f});
    EXPECT_EQ(last.offsetWorld, Vec2(-40.f, 5.f));
    EXPECT_EQ(last.maxOffsetWorld, Vec2(90.f, 10.f));
    // The finger turned back at (90, 10), and from there to (-40, 5) is (-130, -5).
    EXPECT_EQ(last.offsetSinceTurn, Vec2(-130.f, -5.f));
    // Four moves, each on a frame of its own, take four sixtieths of a second.
    EXPECT_NEAR(last.duration, 67, 1);
    EXPECT_TRUE(last.isDragOutLeft(20.f, 50.f, 10.f));
    EXPECT_FALSE(last.isDragOutRight(20.f, 50.f, 10.f));

    touchMove(kHome + Vec2{-40.f, 50.f});
    touchMove(kHome + Vec2{-80.f, 0.f});
    EXPECT_FALSE(last.isDragOut(20.f, 50.f, 10.f)) << "it has strayed too far on the way";
}

TEST_F(TouchMixinTest, ThePressedLookLastsWhileAClickIsPossible) {
    addPicture("red_on.png", 100, 100, kGreen);
    KZSprite* sprite = addSprite(kHome);
    sprite->setClickAble(true);
    // Separator and suffix go before the extension, so red.png becomes red_on.png while pressed.
    sprite->setSelectedSpriteSuffix("_", "on");
    touchDown(kHome);
    EXPECT_EQ(sprite->getSpriteFileName(), "red_on.png");
    EXPECT_EQ(sprite->getOpacity(), 200);
    // 20 points rule out a click, so the normal picture returns while the finger is still down.
    touchMove(kHome + Vec2{20.f, 0.f});
    EXPECT_EQ(pixelAt(kHome), kRed);
    touchUp();

    // For a selected sprite the picture is no longer tied to the press and stays after the tap.
    sprite->setIsSelected(true);
    tap(kHome);
    EXPECT_EQ(sprite->getSpriteFileName(), "red_on.png");
}

TEST_F(TouchMixinTest, OneFingerAtATimeHoldsToolkitNodes) {
    addSprite(kHome)->setMoveAble(true);
    KZSprite* other = addTool(kElsewhere);
    touchDown(kHome, 0);
    touchDown(kElsewhere, 1);
    touchUp(1);
    EXPECT_TRUE(takeEvents().empty());

    // The first finger is still down. This node opts out of the rule, so a second finger can use
    // it now.
    other->setTouchOneNodeOnce(false);
    touchDown(kElsewhere, 1);
    touchUp(1);
    EXPECT_EQ(takeEvents(), (Events{"click", "ended"}));
}

TEST_F(TouchMixinTest, TouchesPassOnlyThroughNodesThatRefuseOrDoNotSwallow) {
    addSprite(kHome)->setOnClick(note("below"));
    // Added later and so on top, which lets it see the touch first.
    KZSprite* top = addSprite(kHome);
    top->setOnClick(note("top"));
    tap(kHome);
    EXPECT_EQ(takeEvents(), Events{"top"});
    top->setTouchSwallowsTouches(false);
    tap(kHome);
    EXPECT_EQ(takeEvents(), (Events{"top", "below"}));
    top->setTouchSwallowsTouches(true);
    top->setOnTouchAble([](Node*, KZTouchEvent*) { return false; });
    tap(kHome);
    EXPECT_EQ(takeEvents(), Events{"below"});

    // Cancels the touch but accepts it as well: the touch is still swallowed, so neither node
    // reports anything.
    top->setOnTouchAble([top](Node*, KZTouchEvent* event) {
        top->cancelThisTouch(event->touch);
        return true;
    });
    tap(kHome);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(TouchMixinTest, APriorityCountsOnlyWhenSetBeforeTheNodeListens) {
    KZSprite* early = addSprite(kHome);
    early->setTouchPriority(-1);
    early->setOnClick(note("early"));
    KZSprite* late = addSprite(kHome);
    late->setOnClick(note("late"));
    // The click callback above has already made the node listen, so this comes too late. Otherwise
    // -5 would put it ahead of the other's -1.
    late->setTouchPriority(-5);
    tap(kHome);
    EXPECT_EQ(takeEvents(), Events{"early"});
}

TEST_F(TouchMixinTest, ACancelledFingerCannotDriveTheNextOnesTouch) {
    KZSprite* tool = addTool(kHome);
    touchDown(kHome, 0);
    // Frees the node without an end event, and the second finger can take it while the first is
    // still down.
    tool->cancelThisTouch({});
    touchDown(kHome, 1);
    // This would drag the node away if it still listened to the first finger.
    touchMove(kElsewhere, 0);
    touchUp(0);
    EXPECT_EQ(tool->getPosition(), kHome);
    EXPECT_TRUE(takeEvents().empty());
    touchUp(1);
    EXPECT_EQ(takeEvents(), (Events{"click", "ended"}));
}

TEST_F(TouchMixinTest, EndingATouchByCodeEndsItOnceAndIgnoresTheFinger) {
    KZSprite* tool = addTool(kHome);
    touchDown(kHome);
    touchMove(kHome + Vec2{30.f, 0.f});
    tool->endThisTouch({.location = kHome});
    // The end is only requested here and arrives with a later frame.
    EXPECT_TRUE(takeEvents().empty());
    slideTo(kElsewhere);
    EXPECT_EQ(takeEvents(), (Events{"moveEnded", "ended"}));
    touchUp();
    EXPECT_TRUE(takeEvents().empty());
    // The node stays where the finger had taken it before the request, and the slide after that
    // does not move it.
    EXPECT_EQ(tool->getPosition(), kHome + Vec2(30.f, 0.f));

    touchDown(tool->getPosition());
    tool->endThisTouch({});
    // The node leaves while its end is still pending. No event may follow, but the global touch id
    // must be released all the same.
    tool->removeFromParent();
    advanceFrames(2);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(KZBase::globalMovingTouchId, KZBase::kNoTouch);
}

TEST_F(TouchMixinTest, AnEndByCodeArrivesOnTheNextFrameWhoeverAsksForIt) {
    KZSprite* tool = addTool(kHome);
    const auto frame = [] { return Director::instance().getTotalFrames(); };
    std::vector<std::uint64_t> askedAt;
    std::vector<std::uint64_t> endedAt;
    // Takes the place of the noted callback, so "ended" no longer shows up among the events.
    tool->setOnTouchEnded([&](Node*, KZTouchEvent*) { endedAt.push_back(frame()); });

    // From a touch callback, which runs before the frame's timers.
    tool->setOnMoving([&](Node*, KZTouchEvent* event) {
        askedAt.push_back(frame());
        tool->endThisTouch(event->touch);
    });
    touchDown(kHome);
    touchMove(kHome + Vec2{30.f, 0.f});
    // The frame's timers have run by now. An end left to an ordinary timer would already have
    // arrived in this same frame.
    EXPECT_TRUE(takeEvents().empty());
    advanceFrames();
    EXPECT_EQ(takeEvents(), Events{"moveEnded"});
    touchUp();

    // From a timer, which runs after the frame's touches.
    tool->setOnMoving({});
    touchDown(tool->getPosition());
    Scheduler::instance().scheduleOnce(this, "end", 0.f, [&] {
        askedAt.push_back(frame());
        tool->endThisTouch({});
    });
    // One frame for the timer, one for the end it asks for, and one to spare.
    advanceFrames(3);
    touchUp();
    EXPECT_EQ(takeEvents(), Events{"click"});
    ASSERT_EQ(askedAt.size(), 2u);
    // One frame later in both cases, neither in the same frame nor two frames on.
    EXPECT_EQ(endedAt, (std::vector<std::uint64_t>{askedAt[0] + 1, askedAt[1] + 1}));
}

TEST_F(TouchMixinTest, ANodeThatRemovesItselfLivesToTheEndOfTheEvent) {
    KZSprite* sprite = addSprite(kHome);
    const WeakPtr<Node> watched = sprite;
    sprite->setTouchPriority(-1);
    sprite->setOnTouchEnded(note("ended"));
    sprite->setOnClick([sprite](Node*, KZTouchEvent*) {
        // Clears the very callback that is running and then still uses its captured sprite, so the
        // caller has to keep the callback alive until it returns.
        sprite->setOnClick({});
        sprite->removeFromParent();
    });
    tap(kHome);
    EXPECT_EQ(takeEvents(), Events{"ended"});
    // The weak pointer is empty, so the node was really destroyed once the event was over.
    EXPECT_FALSE(watched);
    EXPECT_EQ(KZBase::globalMovingTouchId, KZBase::kNoTouch);
}

TEST_F(TouchMixinTest, PinchingZoomsWithinTheLimitsAndIsNoClick) {
    struct Case {
        Vec2 scale;
        float secondFrom, secondTo;
        Vec2 expected;
    };
    // A quarter of the design's width of 1363. Spreading the fingers by that much enlarges the
    // node by half.
    const float quarter = 1363.f / 4.f;
    // The second case would reach 2.85 and stops at 2. The third would shrink to about 0.13 and
    // stops at 0.5, keeping the sign of its mirrored x. In the last the fingers meet, and a
    // distance of zero leaves the scale alone.
    for (const Case& test : {Case{{1.f, 0.5f}, 100.f, 100.f + quarter, {1.5f, 0.75f}},
                             Case{{1.9f, 1.9f}, 100.f, 100.f + quarter, {2.f, 2.f}},
                             Case{{-1.f, 1.f}, 600.f, 10.f, {-0.5f, 0.5f}}, Case{{1.f, 1.f}, 100.f, 0.f, {1.f, 1.f}}}) {
        KZSprite* sprite = addSprite(kHome);
        sprite->setOnClick(note("click"));
        sprite->setZoomAble(true, false);
        sprite->setScale(test.scale.x, test.scale.y);
        touchDown(kHome, 0);
        touchDown(kElsewhere, 1);
        // The first move with two fingers sets the distance to measure from. Coming in from 500
        // points away therefore changes nothing.
        touchMove(kHome + Vec2{test.secondFrom, 0.f}, 1);
        touchMove(kHome + Vec2{test.secondTo, 0.f}, 1);
        touchUp(1);
        touchUp(0);
        EXPECT_TRUE(isNear({sprite->getScaleX(), sprite->getScaleY()}, test.expected));
        sprite->removeFromParent();
    }
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(TouchMixinTest, TwoFingersTurnTheNodeAboutTheirMidpointInEveryDirection) {
    KZSprite* sprite = addSprite(kHome);
    sprite->setRotateAble(true, true);
    touchDown(kHome, 0);
    touchDown(kHome + Vec2{40.f, 20.f}, 1);
    // The midpoint lies (20, 10) from the centre of a sprite of 100, so the anchor goes from 0.5
    // to 0.7 and 0.6. The position is adjusted too, which keeps the sprite where it was.
    EXPECT_TRUE(isNear(sprite->getAnchorPoint(), {0.7f, 0.6f}));
    EXPECT_TRUE(isNear(centreOf(sprite), kHome));

    // Makes the upright line the starting direction; going on to 100 keeps it, so nothing turns
    // yet.
    touchMove(kHome + Vec2{0.f, 90.f}, 1);
    touchMove(kHome + Vec2{0.f, 100.f}, 1);
    // Angles grow clockwise: from up to left is a quarter turn back, 270, and down is 180. With
    // the fingers on one spot the line has no direction, and the angle stays.
    const std::pair<Vec2, float> steps[] = {{{-100.f, 0.f}, 270.f}, {{}, 270.f}, {{0.f, -100.f}, 180.f}};
    for (const auto& [line, rotation] : steps) {
        touchMove(kHome + line, 1);
        EXPECT_NEAR(sprite->getRotation(), rotation, 0.01f);
    }
}

} // namespace
} // namespace ravok
