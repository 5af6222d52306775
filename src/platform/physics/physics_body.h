#pragma once

#include <optional>

#include "platform/physics/fixture.h"

class b2Body;

namespace ravok {

struct BodyDef {
    /// A body that is not dynamic never moves.
    bool isDynamic = false;
    Vec2 position = {};
    float angleRadians = 0.f;
    Vec2 linearVelocity = {};
    float linearDamping = 0.f;
    float angularDamping = 0.f;
    /// Where its position has to stay. Continuous collision stops a fast body at a thin wall, but not one that other
    /// bodies or a drag squeeze through it.
    std::optional<Rect> pen = {};
};

/// A rigid body, owned by its `PhysicsWorld`. Lengths are in metres and angles run anticlockwise.
class PhysicsBody {
public:
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// False, with a log line, for a polygon that has too many corners or no area.
    bool createFixture(const FixtureDef& fixture);
    /// In the order in which they were made.
    const std::vector<FixtureDef>& getFixtures() const { return m_fixtures; }

    Vec2 getPosition() const;
    float getAngleRadians() const;
    float getMass() const;

private:
    friend class PhysicsWorld;

    PhysicsBody(b2Body& body, std::optional<Rect> pen) : m_body(body), m_pen(pen) {}

    void keepInPen();

    b2Body& m_body;
    std::optional<Rect> m_pen;
    std::vector<FixtureDef> m_fixtures;
};

} // namespace ravok
