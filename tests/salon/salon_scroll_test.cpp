/*
 * Checks how the room moves under a finger: how far it coasts, how its ends resist and spring
 * back, and how it glides to centre a node. Each test puts the room at a known position, strokes
 * along the floor and reads the scroll position again after a wait. The setup first lets a pet sit
 * down, because the room's own movement would spoil the readings.
 */
#include "salon/salon_test.h"

namespace ravok {
namespace {

constexpr float kFloorY = 10.f;

struct SalonScrollTest : SalonTest {
    void SetUp() override {
        enter();
        // Until the first pet is seated, the room may follow it.
        ASSERT_TRUE(player.waitUntil([] { return pets().front()->atWaitPlace(); }, 10.f));
        salon().getPetNodeManager()->stopTimer();
    }

    static void putRoomAt(float x) { room().getScroll()->setPositionX(x); }
    /// How far the room goes on by itself after a stroke to the left, which the finger ends with a rest.
    float coastAfterStroke(float speed, float restSeconds) {
        // Starts at the right-hand limit, leaving the room its full way to the left. Its position
        // falls as it goes, so the distance returned is where it was on release minus where it
        // stopped.
        putRoomAt(room().getScrollDragMaxPosX());
        player.press({900.f, kFloorY});
        player.moveTo({800.f, kFloorY}, speed);
        player.wait(restSeconds);
        const float released = scrollX();
        player.release();
        player.wait(1.5f);
        return released - scrollX();
    }
};

TEST_F(SalonScrollTest, OnlyAMovingFingerFlings) {
    // A fling at v goes v * v / 3000, and v is at most 2000.
    EXPECT_NEAR(coastAfterStroke(3000.f, 0.f), 1333.f, 40.f);
    EXPECT_NEAR(coastAfterStroke(600.f, 0.f), 120.f, 20.f);
    // By the formula 80 would still give about 2, so an exact 0 means that a finger this slow
    // starts no fling at all.
    EXPECT_EQ(coastAfterStroke(80.f, 0.f), 0.f);
    EXPECT_EQ(coastAfterStroke(3000.f, 0.31f), 0.f);
}

TEST_F(SalonScrollTest, MarginsResistOutwardsFollowInwardsAndSpringBack) {
    for (const float outwards : {1.f, -1.f}) {
        const float end = outwards > 0.f ? room().getScrollDragMaxPosX() : room().getScrollDragMinPosX();
        // Turns travel into a point on screen, centred on 680: pulling right it runs from 430 to
        // 930 as travel goes from 0 to 500, and pulling left the other way round.
        const auto fingerAt = [&](float travel) { return Vec2{680.f + outwards * (travel - 250.f), kFloorY}; };
        putRoomAt(end);
        player.press(fingerAt(0.f));
        player.moveTo(fingerAt(500.f));
        const float pulled = (scrollX() - end) * outwards;
        EXPECT_GT(pulled, 50.f);
        EXPECT_LT(pulled, 150.f);
        EXPECT_FALSE(salon().getTouchOn());

        player.moveTo(fingerAt(470.f));
        // On the way back the room follows the finger one to one, with no resistance: 30 back for
        // the finger is 30 back for the room.
        EXPECT_NEAR((scrollX() - end) * outwards, pulled - 30.f, 0.1f);
        player.release();
        player.wait(1.f);
        EXPECT_NEAR(scrollX(), end, 0.01f);
        EXPECT_TRUE(salon().getTouchOn());
    }
}

TEST_F(SalonScrollTest, FlingIntoAnEndComesToRestThere) {
    // Only 400 from the end, of which the drag itself uses about 200. A fling at this speed would
    // go 1333, so it must be stopped by the end.
    putRoomAt(room().getScrollDragMinPosX() + 400.f);
    player.drag({900.f, kFloorY}, {700.f, kFloorY}, 3000.f);
    EXPECT_FALSE(salon().getTouchOn());
    player.wait(1.5f);
    EXPECT_NEAR(scrollX(), room().getScrollDragMinPosX(), 0.01f);
    EXPECT_TRUE(salon().getTouchOn());
}

TEST_F(SalonScrollTest, NodeIsCentredWhateverItsAnchor) {
    // The node is 200 wide at 1700, so its middle lies at 1800 with anchor 0 and at 1600 with
    // anchor 1.
    for (const float anchor : {0.f, 1.f}) {
        Node* marker = Node::create();
        marker->setContentSize({200.f, 100.f});
        marker->setAnchorPoint({anchor, 0.f});
        marker->setPosition(1700.f, 0.f);
        room().addChildToScroll(marker);

        bool hasSettled = false;
        room().nodeToScreenPosByLayerMove(*marker, 0.5f, [&] { hasSettled = true; });
        ASSERT_TRUE(player.waitUntil([&] { return hasSettled; }, 5.f));
        EXPECT_NEAR(look::bounds(marker).midX(), salon().getVisibleRect().midX(), 0.1f);
    }
}

} // namespace
} // namespace ravok
