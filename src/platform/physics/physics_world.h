#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/physics_body.h"

class b2MouseJoint;
class b2World;

namespace ravok {

/// The spring by which a finger pulls a body along.
struct MouseJointDef {
    /// The point of the world at which the body is taken hold of.
    Vec2 grabPoint;
    float maxForce = 0.f; ///< In newtons.
    float frequencyHz = 0.f;
    float dampingRatio = 0.f;
};

/// Rigid bodies in a plane, simulated by Box2D in metres, kilograms and seconds. Time advances in fixed steps with
/// continuous collision, so the outcome does not depend on the frame rate and nothing flies through a thin wall.
class PhysicsWorld {
public:
    /// Hears that two bodies have begun to touch. It must not change the world.
    using ContactListener = std::function<void(const PhysicsBody& a, const PhysicsBody& b)>;

    explicit PhysicsWorld(Vec2 gravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The body lives until it is destroyed, or the world is.
    PhysicsBody& createBody(const BodyDef& definition);
    /// A mouse joint on the body goes with it.
    void destroyBody(PhysicsBody& body);
    void setContactListener(ContactListener listener);

    /// Time that is too short for a step is kept for the next call; most of a very long one is dropped.
    void step(float seconds, int velocityIterations, int positionIterations);

    // There is one mouse joint at a time: a new one replaces the old.

    void createMouseJoint(PhysicsBody& ground, PhysicsBody& body, const MouseJointDef& definition);
    bool hasMouseJoint() const { return m_mouseJoint != nullptr; }
    void setMouseTarget(Vec2 target);
    void destroyMouseJoint();

private:
    struct Contacts;

    std::unique_ptr<Contacts> m_contacts;
    std::unique_ptr<b2World> m_world;
    std::vector<std::unique_ptr<PhysicsBody>> m_bodies;
    b2MouseJoint* m_mouseJoint = nullptr;
    float m_secondsOwed = 0.f;
};

} // namespace ravok
