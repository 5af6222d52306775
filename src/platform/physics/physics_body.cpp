/*
 * Builds Box2D fixtures from descriptions and reads a body's state back. `createFixture` picks a
 * `makeShape` overload by the kind of shape, and a null shape ends it before anything is added.
 * Position, angle and mass come straight from Box2D, while the list of descriptions is kept beside
 * it. `keepInPen` puts a strayed body back.
 */
#include "platform/physics/physics_body.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/physics/box2d_conversions.h"

namespace ravok {
namespace {

/// Box2D welds corners that lie closer together than its tolerance, and aborts on a polygon with no area left.
bool isUsablePolygon(const std::vector<Vec2>& corners) {
    if (corners.size() > b2_maxPolygonVertices) {
        return false;
    }
    // The cross product is twice the triangle's area, thus its longest side times the height over
    // it, and that height has to exceed the tolerance. Corners (0, 0), (1, 0) and (0, 1) give 1
    // against a side of 1.41, a height of 0.71. One such triangle is enough. Trying every order
    // finds clockwise corners too, and fewer than three corners never pass.
    for (const Vec2 a : corners) {
        for (const Vec2 b : corners) {
            for (const Vec2 c : corners) {
                const float longestSide = std::max({a.distance(b), b.distance(c), c.distance(a)});
                if ((b - a).cross(c - a) > b2_linearSlop * longestSide) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::unique_ptr<b2Shape> makeShape(const EdgeShape& edge) {
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(toBox2d(edge.from), toBox2d(edge.to));
    return shape;
}

std::unique_ptr<b2Shape> makeShape(const CircleShape& circle) {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = toBox2d(circle.centre);
    shape->m_radius = circle.radius;
    return shape;
}

std::unique_ptr<b2Shape> makeShape(const PolygonShape& polygon) {
    if (!isUsablePolygon(polygon.vertices)) {
        logError("Physics", "a polygon of %zu corners cannot be a fixture", polygon.vertices.size());
        return nullptr;
    }
    std::vector<b2Vec2> corners(polygon.vertices.size());
    std::ranges::transform(polygon.vertices, corners.begin(), toBox2d);
    auto shape = std::make_unique<b2PolygonShape>();
    // `Set` builds the convex hull of the points, so their order does not matter.
    shape->Set(corners.data(), static_cast<int>(corners.size()));
    return shape;
}

} // namespace

bool PhysicsBody::createFixture(const FixtureDef& fixture) {
    const auto shape = std::visit([](const auto& kind) { return makeShape(kind); }, fixture.shape);
    if (!shape) {
        return false;
    }
    b2FixtureDef definition;
    // A bare pointer is enough, because `CreateFixture` clones the shape and the local one may go
    // at the end of this method.
    definition.shape = shape.get();
    definition.density = fixture.density;
    definition.friction = fixture.friction;
    definition.restitution = fixture.restitution;
    definition.isSensor = fixture.isSensor;
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;
    m_body.CreateFixture(&definition);
    // Recorded only once Box2D has the fixture, so refused polygons do not appear in the list.
    m_fixtures.push_back(fixture);
    return true;
}

Vec2 PhysicsBody::getPosition() const {
    return fromBox2d(m_body.GetPosition());
}

float PhysicsBody::getAngleRadians() const {
    return m_body.GetAngle();
}

float PhysicsBody::getMass() const {
    return m_body.GetMass();
}

void PhysicsBody::keepInPen() {
    // Only the body's position is tested; its shape may still reach over the edge of the pen.
    if (m_pen && !m_pen->contains(getPosition())) {
        m_body.SetTransform(toBox2d(m_pen->clamp(getPosition())), m_body.GetAngle());
        // Without this the body would keep its speed and head out again in the next step. Its spin
        // is left alone.
        m_body.SetLinearVelocity({0.f, 0.f});
    }
}

} // namespace ravok
