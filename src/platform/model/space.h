#pragma once

#include <array>
#include <limits>

namespace ravok {

/// A point in the space of the scene: x and y as in 2-D, z towards the viewer.
struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr bool operator==(const Vec3&) const = default;
};

/// A 4 x 4 transform, column by column. The default is the identity.
struct Matrix4 {
    std::array<float, 16> values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// `outer * inner` applies `inner` first.
    Matrix4 operator*(const Matrix4& inner) const;
    Vec3 apply(Vec3 point) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// An axis-aligned box. It starts empty.
struct Aabb {
    static constexpr float kFar = std::numeric_limits<float>::max();

    Vec3 min{kFar, kFar, kFar};
    Vec3 max{-kFar, -kFar, -kFar};

    bool isEmpty() const { return min.x > max.x; }
    void include(Vec3 point);
    /// The front face anticlockwise from its top left, then the back face from its top right, so that corner i lies in
    /// front of corner 7 - i.
    std::array<Vec3, 8> corners() const;
    /// Whether a ray in world space meets this box once it is carried there.
    bool isHitBy(const Ray& ray, const Matrix4& boxToWorld) const;
};

} // namespace ravok
