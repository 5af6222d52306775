#pragma once

#include "platform/model/depth_pass.h"
#include "platform/model/node3d.h"

#include <vector>

namespace ravok {

/// Coloured lines in space, drawn in one call. They are kept in memory, so nothing is lost in the background.
class DrawNode3D : public Node3D {
public:
    static DrawNode3D* create() { return autoreleased<DrawNode3D>(); }

    void drawLine(Vec3 from, Vec3 to, ColorF color);
    /// The twelve edges of a box, from corners in the order of `Aabb::corners`.
    void drawCube(const std::array<Vec3, 8>& corners, ColorF color);
    void clear() { m_vertices.clear(); }

    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

private:
    void draw3D(DepthPass& pass, const Matrix4& nodeToWorld) override;

    std::vector<Vertex3D> m_vertices;
    BlendFunc m_blend = kBlendNormal;
};

} // namespace ravok
