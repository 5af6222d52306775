#include "platform/render/quad_cutting.h"

namespace ravok {

namespace {

constexpr float kParallelTolerance = 0.01f;

struct Range {
    float from = 0.f;
    float to = 1.f;
};

/// The fractions of an edge, whose texture coordinates run from `start` to `end` along one axis, that lie in `uv`.
Range rangeWithin(Vec2 start, Vec2 end, const Rect& uv) {
    const auto axis = start.x != end.x ? &Vec2::x : &Vec2::y;
    const float length = end.*axis - start.*axis;
    const float a = (uv.origin.*axis - start.*axis) / length;
    const float b = (uv.origin.*axis + uv.size.toVec2().*axis - start.*axis) / length;
    return {std::max(std::min(a, b), 0.f), std::min(std::max(a, b), 1.f)};
}

bool runAlongTheAxes(Vec2 across, Vec2 up) {
    return ((across.y == 0.f && up.x == 0.f) || (across.x == 0.f && up.y == 0.f)) && across.cross(up) != 0.f;
}

} // namespace

bool isCuttable(const Quad& quad) {
    const auto& [corner, right, top, opposite] = quad;
    const Rect wholeTexture{0.f, 0.f, 1.f, 1.f};
    const Vec2 gap = right.position + top.position - corner.position - opposite.position;
    return corner.color == right.color && corner.color == top.color && corner.color == opposite.color &&
           std::abs(gap.x) + std::abs(gap.y) < kParallelTolerance && wholeTexture.contains(corner.uv) &&
           wholeTexture.contains(opposite.uv) && runAlongTheAxes(right.uv - corner.uv, top.uv - corner.uv) &&
           opposite.uv - top.uv == right.uv - corner.uv;
}

std::optional<Quad> cutQuad(const Quad& quad, const Rect& uv) {
    if (uv.contains(quad.bottomLeft.uv) && uv.contains(quad.topRight.uv)) {
        return quad;
    }
    const Range across = rangeWithin(quad.bottomLeft.uv, quad.bottomRight.uv, uv);
    const Range up = rangeWithin(quad.bottomLeft.uv, quad.topLeft.uv, uv);
    if (across.from >= across.to || up.from >= up.to) {
        return std::nullopt;
    }
    return quad.part(across.from, across.to, up.from, up.to);
}

bool isUpright(const Quad& quad) {
    return runAlongTheAxes(quad.bottomRight.position - quad.bottomLeft.position,
                           quad.topLeft.position - quad.bottomLeft.position);
}

} // namespace ravok
