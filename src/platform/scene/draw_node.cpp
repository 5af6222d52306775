/*
 * Collects line quads in the node's own space and submits the whole list on each draw. Shapes stay
 * until they are cleared, so code that redraws them every frame must clear first.
 */
#include "platform/scene/draw_node.h"

#include "platform/render/renderer.h"

namespace ravok {

DrawNode* DrawNode::create() {
    return autoreleased<DrawNode>();
}

void DrawNode::drawLine(Vec2 from, Vec2 to, const ColorF& color, float width) {
    // Each end overshoots by half the width, which closes the corners of outlines.
    const Vec2 along = (to - from).normalized() * (width / 2.f);
    // From (0, 0) to (10, 0) at width 2, along is (1, 0) and aside (0, 1), so the quad spans x -1
    // to 11 and y -1 to 1.
    const Vec2 aside{-along.y, along.x};
    const auto vertex = [&color](Vec2 point) { return Vertex{point, {}, color.toColor4().premultiplied()}; };
    m_quads.push_back({vertex(from - along - aside), vertex(to + along - aside), vertex(from - along + aside),
                       vertex(to + along + aside)});
}

// The lines are centred on the edges, so the outline reaches half the width outside the rectangle.
void DrawNode::drawRect(const Rect& rect, const ColorF& color, float width) {
    drawLine({rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, color, width);
    drawLine({rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, color, width);
    drawLine({rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}, color, width);
    drawLine({rect.minX(), rect.maxY()}, {rect.minX(), rect.minY()}, color, width);
}

void DrawNode::draw(Renderer& renderer, const Affine& nodeToWorld) {
    renderer.drawQuads({}, m_quads, nodeToWorld);
}

} // namespace ravok
