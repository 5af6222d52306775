#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace ravok {

class Node;

/// A rectangle that is turned about its centre, clockwise like a node.
struct M_RotateRect {
    Rect rect;
    float angle = 0.f; ///< In degrees.
};

/// Hit tests for turned rectangles, such as a tilted tool against a tilted nail.
class GameUtilTQ {
public:
    using Quadrilateral = std::array<Vec2, 4>;

    /// The rectangle of a node with these properties, scaled about its centre.
    static M_RotateRect Get_M_Rect(Size size, Vec2 position, Vec2 anchor, float angle, float scale);
    static bool IsMRotateRectCotainsPoint(const M_RotateRect& rect, Vec2 point);
    /// Also true when one lies wholly inside the other.
    static bool IsTwoRotateRectIntersect(const M_RotateRect& a, const M_RotateRect& b);
    /// Also true when the segment lies wholly inside.
    static bool IsSegMentIntersectRect(const Rect& rect, float angle, Vec2 from, Vec2 to);

    /// Turns anticlockwise.
    static void GetRotatePos(Vec2 point, Vec2 centre, float degrees, Vec2& out);
    /// `point` as seen from the bottom left corner of the node, were it unscaled and upright at `nodePosition`.
    static void GetLocalVec2FromBForA(Vec2 point, Vec2 nodePosition, const Node* node, Vec2& out);
    static void GetMirrorPos(Vec2 point, Vec2& out, bool acrossXAxis);
    /// Anticlockwise from the bottom left corner.
    static void GetQuadixByRect(const Rect& rect, Quadrilateral& out);
};

} // namespace ravok
