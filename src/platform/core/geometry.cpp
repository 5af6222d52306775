/*
 * Works out boxes around points, crossings of segments, containment in polygons and points on
 * cubic curves. The functions keep no state and build on one another: united rests on bounding,
 * and segmentCrossesPolygonEdge on segmentsIntersect. A polygon is a list of corners whose last
 * edge runs back to the first.
 */
#include "platform/core/geometry.h"

#include <array>

namespace ravok {

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0.f ? *this / size : Vec2{};
}

Vec2 Vec2::rotated(float radians, Vec2 pivot) const {
    const Vec2 arm = *this - pivot;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return pivot + Vec2{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine};
}

Rect Rect::bounding(std::span<const Vec2> points) {
    if (points.empty()) {
        return {};
    }
    // Starts from a real point, because starting from zero would pull the origin into every box.
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still counts with its origin: uniting with a default one stretches the
    // result to (0, 0).
    return bounding(std::array{origin, origin + size.toVec2(), other.origin, other.origin + other.size.toVec2()});
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Rectangles that merely touch pass on and give an overlap of zero width or height at the
    // shared edge.
    if (high.x < low.x || high.y < low.y) {
        return {low, Size{}};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool segmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 a = a2 - a1;
    const Vec2 b = b2 - b1;
    const float denominator = a.cross(b);
    if (denominator == 0.f) {
        return false;
    }
    // How far along each segment the two lines meet, from 0 at its start to 1 at its end. For
    // (0,0)-(4,0) and (1,-1)-(1,1) the denominator is 8, alongA is 2 / 8 = 0.25 and alongB is 4 /
    // 8 = 0.5, so they cross.
    const float alongA = (b1 - a1).cross(b) / denominator;
    const float alongB = (b1 - a1).cross(a) / denominator;
    return alongA >= 0.f && alongA <= 1.f && alongB >= 0.f && alongB <= 1.f;
}

bool polygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Counts the edges that a ray to the right of the point crosses. With one strict
        // comparison for both ends, a corner shared by two edges is not counted twice by a ray
        // passing through it, and a level edge is skipped, which keeps the division below from
        // dividing by zero.
        const bool spansPoint = (a.y > point.y) != (b.y > point.y);
        if (spansPoint && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

// Tests the outline alone: a segment wholly inside the polygon gives false.
bool segmentCrossesPolygonEdge(std::span<const Vec2> polygon, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (segmentsIntersect(from, to, polygon[i], polygon[(i + 1) % polygon.size()])) {
            return true;
        }
    }
    return false;
}

Vec2 cubicBezierPoint(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1.f - t;
    return start * (u * u * u) + control1 * (3.f * u * u * t) + control2 * (3.f * u * t * t) + end * (t * t * t);
}

// Halves the range of t 16 times, to a width of 1/65536, which needs x to grow with t. An x left
// of the curve gives the start's height.
float cubicBezierHeight(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float x) {
    constexpr int kHalvings = 16;
    float low = 0.f;
    float high = 1.f;
    for (int step = 0; step < kHalvings; ++step) {
        const float middle = (low + high) / 2.f;
        (cubicBezierPoint(start, control1, control2, end, middle).x <= x ? low : high) = middle;
    }
    return cubicBezierPoint(start, control1, control2, end, low).y;
}

} // namespace ravok
