#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/model/space.h"
#include "platform/render/blend.h"

#include <span>

namespace ravok {

class Renderer;
class Texture;

struct Vertex3D {
    Vec3 position;
    Color4 color; ///< Premultiplied.
    Vec2 uv;
};

/// Draws 3-D geometry with depth testing into the renderer's current target, which must have a depth buffer.
class DepthPass {
public:
    enum class Shape { Triangles, Lines };

    /// Clears the depth buffer.
    DepthPass(Renderer& renderer, const Matrix4& worldToClip);

    /// One draw call. A null texture draws the vertex colours alone.
    void draw(Shape shape, std::span<const Vertex3D> vertices, const Matrix4& toWorld, Texture* texture,
              BlendFunc blend = kBlendNormal);

private:
    Renderer& m_renderer;
    Matrix4 m_worldToClip;
};

} // namespace ravok
