/*
 * Finds a convex polygon with few corners around a set of points by cutting a box down. tangentsOf
 * lays a line against the points in each of a fixed set of directions. outlineOf then repeatedly
 * makes the cut that leaves the smallest area, until the best one removes too little.
 */
#include "platform/render/outline.h"

#include <numbers>

namespace ravok {

namespace {

constexpr int kDirectionCount = 32;
// The pixels along an edge between two triangles are shaded twice, so a cut has to pay for the corner that it adds.
constexpr float kSmallestCutShare = 0.015f;

/// The points whose dot product with `outwards` is at most `limit`.
struct HalfPlane {
    Vec2 outwards;
    float limit = 0.f;
};

float areaOf(const std::vector<Vec2>& polygon) {
    float doubled = 0.f;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        doubled += (polygon[i - 1] - polygon[0]).cross(polygon[i] - polygon[0]);
    }
    return std::abs(doubled) / 2.f;
}

// Walks the edges once and keeps the corners on or inside the line. An edge that crosses it adds
// the crossing: with distances -1 and 3 that is -1 / (-1 - 3) = 0.25 of the way along. A corner
// exactly on the line makes the product 0 and is not added twice.
std::vector<Vec2> clip(const std::vector<Vec2>& polygon, const HalfPlane& plane) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = from.dot(plane.outwards) - plane.limit;
        const float toBeyond = to.dot(plane.outwards) - plane.limit;
        if (fromBeyond <= 0.f) {
            kept.push_back(from);
        }
        if (fromBeyond * toBeyond < 0.f) {
            kept.push_back(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
        }
    }
    return kept;
}

std::vector<HalfPlane> tangentsOf(std::span<const Vec2> points, float margin) {
    std::vector<HalfPlane> tangents;
    for (int i = 0; i < kDirectionCount; ++i) {
        const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kDirectionCount;
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        const Vec2 farthest = std::ranges::max(points, {}, [outwards](Vec2 point) { return point.dot(outwards); });
        // The margin is a square around the point, which reaches farther along a diagonal: a
        // margin of 3 counts as 3 * 1.41 = 4.24 at 45 degrees.
        tangents.push_back({outwards, farthest.dot(outwards) + margin * (std::abs(outwards.x) + std::abs(outwards.y))});
    }
    return tangents;
}

} // namespace

std::vector<Vec2> outlineOf(std::span<const Vec2> points, float margin, const Rect& box) {
    if (points.empty()) {
        return {};
    }
    const std::vector<HalfPlane> tangents = tangentsOf(points, margin);
    const float smallestCut = kSmallestCutShare * box.size.width * box.size.height;
    std::vector<Vec2> outline{box.origin, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
    while (true) {
        std::vector<Vec2> smallest = outline;
        for (const HalfPlane& tangent : tangents) {
            if (std::vector<Vec2> cut = clip(outline, tangent); areaOf(cut) < areaOf(smallest)) {
                smallest = std::move(cut);
            }
        }
        // Each further round has to remove more than a fixed share of the box, so the loop must
        // end.
        if (areaOf(outline) - areaOf(smallest) <= smallestCut) {
            return outline;
        }
        outline = std::move(smallest);
    }
}

} // namespace ravok
