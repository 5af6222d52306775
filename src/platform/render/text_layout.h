#pragma once

#include "platform/render/text_style.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ravok {

/// A text broken into lines and aligned in its box.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        Vec2 pen; ///< From the box's top left, y down, to the top of the character's line.
    };

    /// How far the pen moves for `code`, kerned against the character that follows (0 for none).
    using Advance = std::function<float(char32_t code, char32_t next)>;

    /// Uses the style's dimensions and alignments. Bytes that are not UTF-8 become the replacement character.
    static TextLayout make(std::string_view text, const TextStyle& style, float lineHeight, const Advance& advance);

    Size size;
    std::vector<Character> characters;
};

} // namespace ravok
