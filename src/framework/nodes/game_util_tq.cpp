/*
 * Tests turned rectangles against points, segments and each other, and offers small coordinate
 * helpers. The point and pair tests use plain rectangles when nothing is noticeably tilted, and
 * otherwise work on the four turned corners as a polygon. Segment tests go straight to the
 * polygon.
 */
#include "framework/nodes/game_util_tq.h"

#include "framework/nodes/mf_node.h"

namespace ravok {

namespace {

constexpr float kUprightDegrees = 0.005f;

bool isUpright(const M_RotateRect& rect) {
    return std::abs(rect.angle) < kUprightDegrees;
}

GameUtilTQ::Quadrilateral cornersOf(const M_RotateRect& rect) {
    GameUtilTQ::Quadrilateral corners;
    GameUtilTQ::GetQuadixByRect(rect.rect, corners);
    for (Vec2& corner : corners) {
        // Rectangle angles run clockwise but rotated() turns anticlockwise, so the sign is
        // flipped.
        corner = corner.rotated(-toRadians(rect.angle), rect.rect.centre());
    }
    return corners;
}

// A segment that crosses no edge lies wholly inside or wholly outside, so testing one end settles
// it.
bool segmentMeets(const GameUtilTQ::Quadrilateral& corners, Vec2 from, Vec2 to) {
    return segmentCrossesPolygonEdge(corners, from, to) || polygonContains(corners, from);
}

} // namespace

M_RotateRect GameUtilTQ::Get_M_Rect(Size size, Vec2 position, Vec2 anchor, float angle, float scale) {
    // The anchor places the unscaled rectangle, which is then resized about its centre: 100 x 40
    // at (0, 0) with anchor (0, 0) and scale 0.5 spans (25, 10) to (75, 30).
    const Rect unscaled{position - Vec2{size.width * anchor.x, size.height * anchor.y}, size};
    return {Rect::centredOn(unscaled.centre(), size * scale), angle};
}

bool GameUtilTQ::IsMRotateRectCotainsPoint(const M_RotateRect& rect, Vec2 point) {
    return isUpright(rect) ? rect.rect.contains(point) : polygonContains(cornersOf(rect), point);
}

bool GameUtilTQ::IsTwoRotateRectIntersect(const M_RotateRect& a, const M_RotateRect& b) {
    if (isUpright(a) && isUpright(b)) {
        return a.rect.intersects(b.rect);
    }
    const Quadrilateral cornersA = cornersOf(a);
    const Quadrilateral cornersB = cornersOf(b);
    for (std::size_t corner = 0; corner < cornersB.size(); ++corner) {
        if (segmentMeets(cornersA, cornersB[corner], cornersB[(corner + 1) % cornersB.size()])) {
            return true;
        }
    }
    // The loop finds crossing edges and b inside a. What remains is a inside b, and then a's
    // centre is enough.
    return polygonContains(cornersB, a.rect.centre());
}

bool GameUtilTQ::IsSegMentIntersectRect(const Rect& rect, float angle, Vec2 from, Vec2 to) {
    return segmentMeets(cornersOf({rect, angle}), from, to);
}

void GameUtilTQ::GetRotatePos(Vec2 point, Vec2 centre, float degrees, Vec2& out) {
    out = point.rotated(toRadians(degrees), centre);
}

void GameUtilTQ::GetLocalVec2FromBForA(Vec2 point, Vec2 nodePosition, const Node* node, Vec2& out) {
    out = point - (nodePosition - MFNode::size_to_vec2_by_anchor(node));
}

void GameUtilTQ::GetMirrorPos(Vec2 point, Vec2& out, bool acrossXAxis) {
    out = acrossXAxis ? Vec2{point.x, -point.y} : Vec2{-point.x, point.y};
}

void GameUtilTQ::GetQuadixByRect(const Rect& rect, Quadrilateral& out) {
    // Neighbours in the array must share an edge, because the pair test joins each corner to the
    // next.
    out = {{rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}}};
}

} // namespace ravok
