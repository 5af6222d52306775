#pragma once

#include "platform/core/affine.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace ravok {

struct Vertex {
    Vec2 position;
    Vec2 uv;      ///< (0, 0) is the first pixel of the texture's first row: a picture's top left.
    Color4 color; ///< Premultiplied.
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// An upright quad over `area`. `uv.origin` goes to its top left; a negative extent mirrors.
    static Quad fromRect(const Rect& area, const Rect& uv, Color4 color);

    Quad transformed(const Affine& transform) const;
    /// The box round the corners.
    Rect bounds() const;
    /// Of a parallelogram.
    float area() const;
    /// The vertex at fractions of the bottom edge and of the left edge of a parallelogram.
    Vertex at(float across, float up) const;
    /// The part of a parallelogram between those fractions of its edges.
    Quad part(float left, float right, float bottom, float top) const;

    void setColor(Color4 color) { bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color; }
};

/// The vertex colour for a tint and an opacity.
constexpr Color4 premultiply(Color3 color, std::uint8_t opacity) {
    return Color4::from(color, opacity).premultiplied();
}

} // namespace ravok
