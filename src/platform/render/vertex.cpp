/*
 * Builds textured quads from rectangles, then moves, measures or cuts them. part() gets its
 * corners from at(), which interpolates position and uv alike.
 */
#include "platform/render/vertex.h"

namespace ravok {

Quad Quad::fromRect(const Rect& area, const Rect& uv, Color4 color) {
    // Positions have y up but uv has y down, so the bottom corners take uv.maxY().
    return {{{area.minX(), area.minY()}, {uv.minX(), uv.maxY()}, color},
            {{area.maxX(), area.minY()}, {uv.maxX(), uv.maxY()}, color},
            {{area.minX(), area.maxY()}, {uv.minX(), uv.minY()}, color},
            {{area.maxX(), area.maxY()}, {uv.maxX(), uv.minY()}, color}};
}

Quad Quad::transformed(const Affine& transform) const {
    Quad result = *this;
    for (Vertex* vertex : {&result.bottomLeft, &result.bottomRight, &result.topLeft, &result.topRight}) {
        vertex->position = transform.apply(vertex->position);
    }
    return result;
}

Rect Quad::bounds() const {
    const auto [left, right] =
        std::minmax({bottomLeft.position.x, bottomRight.position.x, topLeft.position.x, topRight.position.x});
    const auto [bottom, top] =
        std::minmax({bottomLeft.position.y, bottomRight.position.y, topLeft.position.y, topRight.position.y});
    return {left, bottom, right - left, top - bottom};
}

float Quad::area() const {
    // The cross product of two edges, 6 for a quad of 3 by 2. It is negative for a mirrored quad,
    // hence the abs().
    return std::abs((bottomRight.position - bottomLeft.position).cross(topLeft.position - bottomLeft.position));
}

Vertex Quad::at(float across, float up) const {
    const auto mix = [&](Vec2 Vertex::*member) {
        const Vec2 corner = bottomLeft.*member;
        // Follows two edges from the bottom left, so at(1, 1) meets topRight only in a
        // parallelogram. The colour is the bottom left corner's throughout.
        return corner + (bottomRight.*member - corner) * across + (topLeft.*member - corner) * up;
    };
    return {mix(&Vertex::position), mix(&Vertex::uv), bottomLeft.color};
}

Quad Quad::part(float left, float right, float bottom, float top) const {
    return {at(left, bottom), at(right, bottom), at(left, top), at(right, top)};
}

} // namespace ravok
