#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"

namespace ravok {

// The shapes of rigid bodies, in metres and in the body's own space.

/// A line without thickness that is solid from both sides.
struct EdgeShape {
    Vec2 from;
    Vec2 to;
};

struct CircleShape {
    Vec2 centre;
    float radius = 0.f;
};

/// Convex, with three to eight corners.
struct PolygonShape {
    std::vector<Vec2> vertices;

    /// Centred on the body.
    static PolygonShape box(Size size) {
        const Vec2 half = size.centre();
        return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    }
};

/// Two fixtures collide when each one's mask holds the other's category. Within a group other than 0 they always do if
/// it is positive, and never if it is negative.
struct CollisionFilter {
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;

    bool operator==(const CollisionFilter&) const = default;
};

/// A shape, and what it is made of.
struct FixtureDef {
    std::variant<EdgeShape, CircleShape, PolygonShape> shape;
    float density = 0.f; ///< In kilograms a square metre.
    float friction = 0.2f;
    float restitution = 0.f;
    /// Reports contacts but pushes nothing.
    bool isSensor = false;
    int userData = 0;
    CollisionFilter filter = {};
};

} // namespace ravok
