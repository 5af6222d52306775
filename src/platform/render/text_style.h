#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"

#include <string>

namespace ravok {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// How a text is set. Lengths are in design units; colours are not premultiplied.
struct TextStyle {
    static constexpr float kDefaultFontSize = 12.f;

    std::string fontFile; ///< Empty for the system font.
    float fontSize = kDefaultFontSize;
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    Color4 color{255, 255, 255, 255};
    Color4 outlineColor{0, 0, 0, 255};
    float outlineWidth = 0.f;
    Color4 shadowColor{0, 0, 0, 0}; ///< Transparent for no shadow.
    Vec2 shadowOffset;
};

} // namespace ravok
