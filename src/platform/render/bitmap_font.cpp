/*
 * Reads a font description made of `key=value` lines, with its picture, and turns text into
 * textured quads. `load` passes each line to `readLine` and gives out a font only if it has a
 * picture and at least one glyph, so `quads` can use the picture unchecked. `layOut` supplies the
 * widths by which the pen moves, and `quads` then places the glyphs of that layout.
 */
#include "platform/render/bitmap_font.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/files/file_system.h"
#include "platform/render/texture_cache.h"

namespace ravok {

namespace {

/// What follows ` key=` on a line, without its quotes.
std::string_view field(std::string_view line, std::string_view key) {
    // The space and the equals sign make the whole key match: ` x=` is not found in ` xoffset=3`.
    const std::string prefix = " " + std::string(key) + "=";
    const std::size_t start = line.find(prefix);
    if (start == std::string_view::npos) {
        return {};
    }
    line.remove_prefix(start + prefix.size());
    // A quoted value runs to its closing quote and may hold spaces. Otherwise ` x=12 y=5` gives
    // `12` for `x`, and the last value on a line runs to its end.
    return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    const std::optional<std::string> text = FileSystem::instance().read(file);
    if (!text) {
        logMissing("file", file);
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    for (const std::string& line : split(*text, "\n")) {
        font->readLine(trim(line), folderOf(file));
    }
    if (!font->m_texture || font->m_glyphs.empty()) {
        logError("Font", "%s has no characters or no picture", file.c_str());
        return nullptr;
    }
    return font;
}

void BitmapFont::readLine(std::string_view line, const std::string& folder) {
    const auto number = [line](std::string_view key) { return static_cast<float>(parseInt(field(line, key))); };
    const auto code = [line](std::string_view key) { return static_cast<char32_t>(parseInt(field(line, key))); };
    // The space after each keyword matters: without it a line that starts with `chars` would be
    // read as a glyph.
    if (line.starts_with("common ")) {
        m_lineHeight = number("lineHeight");
    } else if (line.starts_with("page ") && !m_texture) {
        // One picture serves the whole font, so later pages are passed over once it is there, and
        // glyphs from pages other than 0 are left out below.
        m_texture = TextureCache::instance().addImage(folder + std::string(field(line, "file")));
    } else if (line.starts_with("char ") && code("page") == 0) {
        m_glyphs[code("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                {number("xoffset"), number("yoffset")},
                                number("xadvance")};
    } else if (line.starts_with("kerning ")) {
        // The key is an ordered pair, so the same two characters the other way round have their
        // own amount.
        m_kerning[{code("first"), code("second")}] = number("amount");
    }
}

TextLayout BitmapFont::layOut(std::string_view text, const TextStyle& style) const {
    // An advance of 10 with a kerning of -1 towards the next character gives 9. A character that
    // the font lacks takes no width of its own.
    return TextLayout::make(text, style, m_lineHeight, [this](char32_t code, char32_t next) {
        const auto glyph = m_glyphs.find(code);
        const auto kerning = m_kerning.find({code, next});
        return (glyph != m_glyphs.end() ? glyph->second.advance : 0.f) +
               (kerning != m_kerning.end() ? kerning->second : 0.f);
    });
}

std::vector<Quad> BitmapFont::quads(const TextLayout& layout) const {
    // Glyph rectangles are in pixels of the picture: in one 256 wide, an x of 64 becomes 0.25.
    const Affine toUv = Affine::scaling(1.f / m_texture->size().width, 1.f / m_texture->size().height);
    std::vector<Quad> quads;
    for (const TextLayout::Character& character : layout.characters) {
        // Characters without a glyph get no quad, so there may be fewer quads than characters.
        if (const auto found = m_glyphs.find(character.code); found != m_glyphs.end()) {
            const Glyph& glyph = found->second;
            const Vec2 topLeft = character.pen + glyph.offset;
            // The layout measures down from the top, while quads measure up from the bottom. In a
            // layout 40 high, a glyph 20 high whose top is at 5 has its bottom at 15.
            const Vec2 bottomLeft{topLeft.x, layout.size.height - topLeft.y - glyph.source.size.height};
            quads.push_back(Quad::fromRect({bottomLeft, glyph.source.size}, toUv.apply(glyph.source), {}));
        }
    }
    return quads;
}

} // namespace ravok
