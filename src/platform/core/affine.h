#pragma once

#include "platform/core/geometry.h"

namespace ravok {

/// A 2-D transform: x' = a x + c y + tx, y' = b x + d y + ty. The default is the identity.
struct Affine {
    float a = 1.f;
    float b = 0.f;
    float c = 0.f;
    float d = 1.f;
    float tx = 0.f;
    float ty = 0.f;

    static constexpr Affine translation(Vec2 offset) { return {1.f, 0.f, 0.f, 1.f, offset.x, offset.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0.f, 0.f, y, 0.f, 0.f}; }
    /// Anticlockwise.
    static Affine rotation(float radians);

    constexpr bool operator==(const Affine&) const = default;

    /// `outer * inner` applies `inner` first: nodeToWorld = parentToWorld * nodeToParent.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// Transforms a direction: without the translation.
    constexpr Vec2 applyToVector(Vec2 vector) const {
        return {a * vector.x + c * vector.y, b * vector.x + d * vector.y};
    }
    /// The box around the four transformed corners.
    Rect apply(const Rect& rect) const;

    constexpr float determinant() const { return a * d - b * c; }
    /// A transform that flattens the plane (scale 0) has no inverse; it answers one that only undoes the translation.
    Affine inverse() const;
};

} // namespace ravok
