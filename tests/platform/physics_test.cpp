/*
 * Drops unit boxes onto a long thin edge at height 0 and checks where they end up, using the
 * physics world alone without the game around it. Each test adds bodies with addBox, advances time
 * with run and reads positions back. Gravity is 50 downwards.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

namespace ravok {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // The ground's filter starts with 2, so boxes given {1, 1} fall through it while boxes with
    // the default filter land.
    PhysicsTest() { ground.createFixture({.shape = EdgeShape{{-50.f, 0.f}, {50.f, 0.f}}, .filter = {2}}); }

    PhysicsBody& addBox(BodyDef definition, CollisionFilter filter = {}) {
        definition.isDynamic = true;
        PhysicsBody& body = world.createBody(definition);
        body.createFixture({.shape = PolygonShape::box({1.f, 1.f}), .density = 1.f, .filter = filter});
        return body;
    }
    void run(int frames, float frameSeconds = 1.f / 60.f) {
        while (frames-- > 0) {
            world.step(frameSeconds, 8, 1);
        }
    }

    PhysicsWorld world{{0.f, -50.f}};
    // Must stay declared after world, because members are initialised in that order and the ground
    // is created from it.
    PhysicsBody& ground = world.createBody({});
};

TEST_F(PhysicsTest, AThinEdgeStopsTheFastestBodyThatItsFilterMeets) {
    int contacts = 0;
    world.setContactListener(
        [&](const PhysicsBody& a, const PhysicsBody& b) { contacts += &a == &ground || &b == &ground; });
    // At 5000 a second the box would cover 83 units in a sixtieth, far more than the 10 to the
    // edge. It has to end with its centre half a box above the ground.
    const PhysicsBody& fast = addBox({.position = {0.f, 10.f}, .linearVelocity = {0.f, -5000.f}});
    const PhysicsBody& filtered = addBox({.position = {5.f, 10.f}}, {1, 1});
    const PhysicsBody& penned = addBox({.position = {9.f, 10.f}, .pen = Rect{0.f, -3.f, 20.f, 20.f}}, {1, 1});
    run(40, 0.5f);

    EXPECT_NEAR(fast.getPosition().y, 0.5f, 0.05f);
    EXPECT_GE(contacts, 1);
    EXPECT_LT(filtered.getPosition().y, -10.f);
    // The pen's lower side holds the body's position itself, exactly, not the underside of its
    // box.
    EXPECT_EQ(penned.getPosition().y, -3.f);
}

TEST_F(PhysicsTest, TheFrameRateDoesNotMatterAndAStallIsCutShort) {
    const auto fall = [this](int frames, float frameSeconds) {
        PhysicsBody& body = addBox({.position = {0.f, 100.f}});
        run(frames, frameSeconds);
        const float distance = 100.f - body.getPosition().y;
        world.destroyBody(body);
        return distance;
    };
    // One second of fall covers 50 / 2 = 25, whether cut into 20 frames or 1000.
    EXPECT_NEAR(fall(20, 1.f / 20.f), 25.f, 0.3f);
    EXPECT_NEAR(fall(1000, 0.001f), 25.f, 0.3f);
    // A single frame of an hour moves the body less than one unit.
    EXPECT_LT(fall(1, 3600.f), 1.f);
}

TEST_F(PhysicsTest, TheMouseJointPullsItsBodyAndGoesWithIt) {
    PhysicsBody& body = addBox({.position = {0.f, 0.5f}});
    run(120); // It falls asleep.
    // The box is asleep, so the joint and its target have to wake it. A strength of 500 per unit
    // of mass is ten times its weight.
    world.createMouseJoint(ground, body, {body.getPosition(), 500.f * body.getMass(), 5.f, 0.7f});
    world.setMouseTarget({4.f, 6.f});
    run(60);
    EXPECT_LT(body.getPosition().distance({4.f, 6.f}), 0.2f);

    world.destroyBody(body);
    EXPECT_FALSE(world.hasMouseJoint());
}

TEST_F(PhysicsTest, RefusesPolygonsThatBox2dWouldAbortOn) {
    // In turn: no corners, three on one line, three so close that Box2D merges them, and nine
    // where it takes at most eight.
    for (const std::vector<Vec2>& corners : {std::vector<Vec2>{},
                                             {{0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}},
                                             {{0.f, 0.f}, {0.001f, 0.f}, {0.f, 0.001f}},
                                             std::vector<Vec2>(9, {1.f, 0.f})}) {
        EXPECT_FALSE(ground.createFixture({.shape = PolygonShape{corners}}));
    }
}

} // namespace
} // namespace ravok
