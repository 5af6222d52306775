#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace ravok {

constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180.f);
}
constexpr float toDegrees(float radians) {
    return radians * (180.f / kPi);
}

/// Like `std::clamp`, but the limits may come in either order.
constexpr float clampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

/// A point or a direction in points; y is up.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 other) const { return (other - *this).length(); }
    /// Anticlockwise from the x axis, in (-pi, pi].
    float angleRadians() const { return std::atan2(y, x); }
    /// The same direction with length 1; the zero vector stays zero.
    Vec2 normalized() const;
    /// Turned anticlockwise about `pivot`.
    Vec2 rotated(float radians, Vec2 pivot = {0.f, 0.f}) const;
    /// Exact at both ends.
    constexpr Vec2 lerp(Vec2 target, float t) const { return *this * (1.f - t) + target * t; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr Vec2 kAnchorCentre{0.5f, 0.5f};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2.f, height / 2.f}; }
    constexpr bool isEmpty() const { return width <= 0.f || height <= 0.f; }
};

/// An axis-aligned rectangle given by its lower left corner. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 lowerLeft, Size extent) : origin(lowerLeft), size(extent) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    static constexpr Rect centredOn(Vec2 centre, Size extent) { return {centre - extent.centre(), extent}; }
    /// The smallest rectangle that holds all the points; empty for none.
    static Rect bounding(std::span<const Vec2> points);

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2.f; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2.f; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return {midX(), midY()}; }
    constexpr bool isEmpty() const { return size.isEmpty(); }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// The point of the rectangle nearest to `point`.
    constexpr Vec2 clamp(Vec2 point) const {
        return {clampBetween(point.x, minX(), maxX()), clampBetween(point.y, minY(), maxY())};
    }
    constexpr Rect moved(Vec2 offset) const { return {origin + offset, size}; }
    /// Larger by `margin` on every side; a negative margin shrinks it.
    constexpr Rect grown(float margin) const {
        return {origin.x - margin, origin.y - margin, size.width + 2.f * margin, size.height + 2.f * margin};
    }
    Rect united(const Rect& other) const;
    /// The overlap; of size zero when there is none.
    Rect intersection(const Rect& other) const;
};

/// Whether the segments a1-a2 and b1-b2 cross or touch. Parallel segments never do.
bool segmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
/// Even-odd rule; the polygon closes by itself.
bool polygonContains(std::span<const Vec2> polygon, Vec2 point);
bool segmentCrossesPolygonEdge(std::span<const Vec2> polygon, Vec2 from, Vec2 to);
Vec2 cubicBezierPoint(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t);
/// The y at which a curve that runs from left to right passes `x`.
float cubicBezierHeight(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float x);

} // namespace ravok
