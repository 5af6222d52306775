#pragma once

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

    void setColor(Color4 color) { bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color; }
};

/// The vertex colour for a tint and an opacity.
constexpr Color4 premultiply(Color3 color, std::uint8_t opacity) {
    const auto scaled = [opacity](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

constexpr Color4 premultiply(Color4 color) {
    return premultiply(Color3{color.r, color.g, color.b}, color.a);
}

} // namespace ravok
