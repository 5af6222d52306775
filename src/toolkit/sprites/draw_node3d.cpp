/*
 * Stores each line as two coloured vertices and hands the whole list to the depth pass as one
 * batch of lines.
 */
#include "toolkit/sprites/draw_node3d.h"

namespace ravok {

void DrawNode3D::drawLine(Vec3 from, Vec3 to, ColorF color) {
    for (const Vec3 end : {from, to}) {
        m_vertices.push_back({end, color.toColor4().premultiplied(), {}});
    }
}

void DrawNode3D::drawCube(const std::array<Vec3, 8>& corners, ColorF color) {
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        drawLine(corners[i], corners[next], color);
        drawLine(corners[4 + i], corners[4 + next], color);
        // Joins 0-7, 1-6, 2-5 and 3-4, as the second face's corners run the opposite way round.
        drawLine(corners[i], corners[7 - i], color);
    }
}

void DrawNode3D::draw3D(DepthPass& pass, const Matrix4& nodeToWorld) {
    pass.draw(DepthPass::Shape::Lines, m_vertices, nodeToWorld, nullptr, m_blend);
}

} // namespace ravok
