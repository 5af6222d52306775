/*
 * Runs a Box2D world and owns a `PhysicsBody` for each of its bodies. Each Box2D body carries the
 * address of its wrapper as user data, which is how contacts are reported in terms of wrappers.
 * `step` cuts frame time into equal steps and enforces the pens after each one. The mouse joint
 * belongs to Box2D, so the pointer to it has to be cleared whenever the joint goes.
 */
#include "platform/physics/physics_world.h"

#include <bit>

#include "platform/physics/box2d_conversions.h"

namespace ravok {
namespace {

// Several to a frame, so that a frame with one step more or fewer than its neighbours does not show as a jerk.
constexpr float kStepSeconds = 1.f / 240.f;
// This is 16 steps' worth, which bounds the work of one call after a long pause.
constexpr float kLongestFrameSeconds = 1.f / 15.f;

// Relies on `createBody` having stored the wrapper's address.
const PhysicsBody& bodyOf(b2Fixture* fixture) {
    return *std::bit_cast<const PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

} // namespace

// Box2D calls this from inside `Step`, while the world is locked against creating and destroying
// bodies.
struct PhysicsWorld::Contacts : b2ContactListener {
    void BeginContact(b2Contact* contact) override {
        if (listener) {
            listener(bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB()));
        }
    }

    ContactListener listener;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : m_contacts(std::make_unique<Contacts>()), m_world(std::make_unique<b2World>(toBox2d(gravity))) {
    // Box2D keeps only the bare pointer. `m_contacts` is declared before `m_world` and so is
    // destroyed after it.
    m_world->SetContactListener(m_contacts.get());
}

// Defined here because the header only declares `Contacts` and `b2World`, and their unique
// pointers need the full types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsBody& PhysicsWorld::createBody(const BodyDef& definition) {
    b2BodyDef native;
    native.type = definition.isDynamic ? b2_dynamicBody : b2_staticBody;
    native.position = toBox2d(definition.position);
    native.angle = definition.angleRadians;
    native.linearVelocity = toBox2d(definition.linearVelocity);
    native.linearDamping = definition.linearDamping;
    native.angularDamping = definition.angularDamping;
    b2Body* body = m_world->CreateBody(&native);

    m_bodies.push_back(std::unique_ptr<PhysicsBody>(new PhysicsBody(*body, definition.pen)));
    // The wrapper lives on the heap, so this address stays good when the vector grows.
    body->GetUserData().pointer = std::bit_cast<std::uintptr_t>(m_bodies.back().get());
    return *m_bodies.back();
}

void PhysicsWorld::destroyBody(PhysicsBody& body) {
    // Destroying a body makes Box2D destroy its joints too, which would leave `m_mouseJoint`
    // dangling.
    if (m_mouseJoint && (m_mouseJoint->GetBodyA() == &body.m_body || m_mouseJoint->GetBodyB() == &body.m_body)) {
        destroyMouseJoint();
    }
    m_world->DestroyBody(&body.m_body);
    // This frees the wrapper, so `body` must not be used afterwards.
    std::erase_if(m_bodies, [gone = &body](const auto& owned) { return owned.get() == gone; });
}

void PhysicsWorld::setContactListener(ContactListener listener) {
    m_contacts->listener = std::move(listener);
}

void PhysicsWorld::step(float seconds, int velocityIterations, int positionIterations) {
    // A frame of 1/60 second gives four steps. One of 0.01 second gives two and leaves about
    // 0.0017 owed.
    m_secondsOwed += std::min(seconds, kLongestFrameSeconds);
    for (; m_secondsOwed >= kStepSeconds; m_secondsOwed -= kStepSeconds) {
        m_world->Step(kStepSeconds, velocityIterations, positionIterations);
        // Checked after every step rather than once a frame, so a body squeezed out does not
        // travel on through the remaining steps.
        for (const auto& body : m_bodies) {
            body->keepInPen();
        }
    }
}

void PhysicsWorld::createMouseJoint(PhysicsBody& ground, PhysicsBody& body, const MouseJointDef& definition) {
    destroyMouseJoint();
    b2MouseJointDef native;
    native.bodyA = &ground.m_body;
    native.bodyB = &body.m_body;
    // Box2D stops joined bodies from colliding by default, and the dragged body would then pass
    // through the ground's fixtures.
    native.collideConnected = true;
    // The joint takes hold of the body at this point, so it has to be where the finger is at the
    // start.
    native.target = toBox2d(definition.grabPoint);
    native.maxForce = definition.maxForce;
    // The stiffness is worked out from the bodies' masses, so fixtures belong on the body before
    // it is grabbed.
    b2LinearStiffness(native.stiffness, native.damping, definition.frequencyHz, definition.dampingRatio, native.bodyA,
                      native.bodyB);
    m_mouseJoint = static_cast<b2MouseJoint*>(m_world->CreateJoint(&native));
    // A sleeping body would not follow the joint.
    body.m_body.SetAwake(true);
}

void PhysicsWorld::setMouseTarget(Vec2 target) {
    if (m_mouseJoint) {
        m_mouseJoint->SetTarget(toBox2d(target));
    }
}

void PhysicsWorld::destroyMouseJoint() {
    if (m_mouseJoint) {
        m_world->DestroyJoint(m_mouseJoint);
        m_mouseJoint = nullptr;
    }
}

} // namespace ravok
