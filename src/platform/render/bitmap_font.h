#pragma once

#include "platform/render/text_layout.h"
#include "platform/render/texture.h"
#include "platform/render/vertex.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace ravok {

/// A font whose characters are cut from one picture, as a text ".fnt" file describes them.
class BitmapFont {
public:
    /// Null, with a log line, when the file or its picture is missing or damaged.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    Texture* texture() const { return m_texture; }
    /// Characters that the font lacks are left out.
    TextLayout layOut(std::string_view text, const TextStyle& style) const;
    /// From the bottom left of the layout's box.
    std::vector<Quad> quads(const TextLayout& layout) const;

private:
    struct Glyph {
        Rect source;
        Vec2 offset;
        float advance = 0.f;
    };

    void readLine(std::string_view line, const std::string& folder);

    RefPtr<Texture> m_texture;
    float m_lineHeight = 0.f;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
};

} // namespace ravok
