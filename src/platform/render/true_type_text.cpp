/*
 * Lays out a text and draws it into an image with FreeType. layOut() works in design units from
 * unscaled font metrics, so lines break alike at every resolution; rasterise() brings in
 * pixelsPerUnit only when it renders characters. Shadow, outline and letters each become a Coat of
 * Stamps. The union of all stamp areas fixes the image's size, and paint() then lays the coats
 * over each other in that order. Faces are shared through Fonts, so stampOf() sets the size anew
 * before each glyph.
 */
#include "platform/render/true_type_text.h"

#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/render/pixel_rect.h"

#include <map>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace ravok {

namespace {

constexpr const char* kLogTag = "Font";
// A host on another system ships the font among the assets.
constexpr const char* kBundledSystemFont = "fonts/system.ttc";
constexpr const char* kInstalledSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kLargestFontSize = 512.f;
constexpr float kWidestOutline = 32.f;
// FreeType takes sizes and offsets in 26.6 fixed point: 1.5 pixels are 96.
constexpr float kSubpixels = 64.f;

/// The open fonts. They stay open: a game uses one or two.
class Fonts {
public:
    static Fonts& instance() {
        static auto* const fonts = new Fonts();
        return *fonts;
    }

    FT_Library library() const { return m_library; }
    /// Null when it cannot be read.
    FT_Face system() {
        const bool bundled = FileSystem::instance().exists(kBundledSystemFont);
        return open(bundled ? kBundledSystemFont : kInstalledSystemFont);
    }
    // Falls back to the system font when no file is named or the file cannot be used, so the
    // result is null only if that fails too.
    FT_Face named(const std::string& file) {
        FT_Face face = file.empty() ? nullptr : open(file);
        return face ? face : system();
    }

private:
    struct Font {
        // FreeType reads from this buffer for as long as the face is open and does not copy it.
        // The map never moves its nodes, so the bytes stay where they are.
        std::string bytes;
        FT_Face face = nullptr;
    };

    Fonts() { FT_Init_FreeType(&m_library); }

    FT_Face open(const std::string& file) {
        // A failure is remembered as a null face, so a bad file is read and logged once.
        const auto [entry, isNew] = m_fonts.try_emplace(file);
        Font& font = entry->second;
        if (isNew) {
            font.bytes = FileSystem::instance().read(file).value_or("");
            const auto* data = reinterpret_cast<const FT_Byte*>(font.bytes.data());
            // A missing file arrives here as zero bytes and is refused as well. Bitmap-only fonts
            // are turned down because toUnits() needs units_per_EM.
            if (FT_New_Memory_Face(m_library, data, static_cast<FT_Long>(font.bytes.size()), 0, &font.face) != 0 ||
                !FT_IS_SCALABLE(font.face)) {
                logError(kLogTag, "cannot read the font %s", file.c_str());
                font.face = nullptr;
            }
        }
        return font.face;
    }

    FT_Library m_library = nullptr;
    std::map<std::string, Font> m_fonts;
};

/// A font at a size, with the system font behind it for the characters that it lacks.
class SizedFont {
public:
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
    };

    explicit SizedFont(const TextStyle& style)
        : m_face(Fonts::instance().named(style.fontFile)), m_size(std::clamp(style.fontSize, 1.f, kLargestFontSize)) {}

    // Check this before asking for metrics or glyphs, which use the face without a test.
    explicit operator bool() const { return m_face != nullptr; }
    float size() const { return m_size; }
    float ascent() const { return std::round(toUnits(m_face, m_face->ascender)); }
    float lineHeight() const { return std::ceil(toUnits(m_face, m_face->height)); }

    // Index 0 is FreeType's sign for a missing character. If the system font lacks it too, that
    // font's own glyph 0 is drawn.
    Glyph glyph(char32_t code) const {
        const FT_UInt index = FT_Get_Char_Index(m_face, code);
        FT_Face fallback = index == 0 ? Fonts::instance().system() : nullptr;
        return fallback ? Glyph{fallback, FT_Get_Char_Index(fallback, code)} : Glyph{m_face, index};
    }

    float advance(char32_t code, char32_t next) const {
        const auto [face, index] = glyph(code);
        FT_Fixed width = 0;
        // Advance and kerning are both fetched in font units and scaled together. They start at
        // zero, so a failed call adds nothing.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &width);
        FT_Vector kerning{};
        FT_Get_Kerning(face, index, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
        return toUnits(face, width + kerning.x);
    }

private:
    float toUnits(FT_Face face, FT_Long fontUnits) const {
        // With 2048 units per em and a size of 24, a width of 1024 font units becomes 12 design
        // units.
        return static_cast<float>(fontUnits) * m_size / static_cast<float>(face->units_per_EM);
    }

    FT_Face m_face;
    float m_size;
};

/// The coverage of one character, and where it lies in pixels from the box's top left.
struct Stamp {
    std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> glyph{nullptr, FT_Done_Glyph};
    PixelRect area;

    // Rows are `pitch` bytes apart, which can be more than the width. Valid only inside a
    // non-empty area.
    std::uint8_t at(int x, int y) const {
        const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph.get())->bitmap;
        return bitmap.buffer[y * bitmap.pitch + x];
    }
};

FT_Pos toSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

/// `origin` is the start of the baseline; `stroker`, if there is one, fattens the character.
Stamp stampOf(const SizedFont::Glyph& source, float pixelSize, Vec2 origin, FT_Stroker stroker) {
    Stamp stamp;
    FT_Glyph glyph = nullptr;
    // A resolution of 0 means 72 dpi, where a point is a pixel, so the size needs no conversion.
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Set_Char_Size(source.face, 0, toSubpixels(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(source.face->glyph, &glyph) != 0) {
        return stamp;
    }
    if (stroker) {
        // Takes the outer border only. Filled, it is the whole letter grown by the stroker's
        // radius, not a hollow ring.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }
    // The whole column goes into the area and the rest into the rendering: 10.25 gives column 10
    // and a shift of 16 subpixels. Vertically the baseline is rounded to a whole pixel.
    const float column = std::floor(origin.x);
    FT_Vector fraction{toSubpixels(origin.x - column), 0};
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &fraction, true) == 0;
    // Ownership is taken only now, because the calls above may replace the glyph. If rendering
    // failed, it is still an outline; the area then stays empty and at() must not be used.
    stamp.glyph.reset(glyph);
    if (drawn) {
        const auto* picture = reinterpret_cast<FT_BitmapGlyph>(glyph);
        // `top` counts upwards from the baseline while rows count downwards: a baseline at 20 with
        // a top of 15 starts at row 5.
        stamp.area = {static_cast<int>(column) + picture->left, static_cast<int>(std::lround(origin.y)) - picture->top,
                      static_cast<int>(picture->bitmap.width), static_cast<int>(picture->bitmap.rows)};
    }
    return stamp;
}

/// All characters in one colour: the shadow, the outline or the letters themselves.
struct Coat {
    Color4 color;
    std::vector<Stamp> stamps;
};

Coat coatOf(const TextLayout& layout, const SizedFont& font, float scale, Color4 color, float outline, Vec2 shift) {
    FT_Stroker stroker = nullptr;
    if (outline > 0.f && FT_Stroker_New(Fonts::instance().library(), &stroker) == 0) {
        FT_Stroker_Set(stroker, toSubpixels(outline * scale), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }
    Coat coat{color.premultiplied()};
    for (const TextLayout::Character& character : layout.characters) {
        // Moves from the line's top to its baseline. The shift has y up, so an ascent of 10 and a
        // shift of -2 put the baseline 12 below the pen.
        const Vec2 origin = character.pen + Vec2{shift.x, font.ascent() - shift.y};
        Stamp stamp = stampOf(font.glyph(character.code), font.size() * scale, origin * scale, stroker);
        // Spaces and characters that could not be rendered leave no stamp.
        if (!stamp.area.isEmpty()) {
            coat.stamps.push_back(std::move(stamp));
        }
    }
    // FreeType accepts null here, as when the coat has no outline.
    FT_Stroker_Done(stroker);
    return coat;
}

Color4 over(Color4 top, std::uint8_t coverage, Color4 below) {
    const float share = static_cast<float>(coverage) / 255.f;
    // `top` is premultiplied, so only what lies below is weakened by its alpha. An opaque 255 at
    // coverage 51 over 100 gives 255 * 0.2 + 100 * 0.8 = 131.
    const float kept = 1.f - share * static_cast<float>(top.a) / 255.f;
    const auto mix = [&](float upper, float lower) { return toChannel(upper * share + lower * kept); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), mix(top.a, below.a)};
}

/// Overlapping characters of a translucent coat must not darken each other, so the coat is gathered first.
void paint(const Coat& coat, const PixelRect& area, Image& image) {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(area.area()));
    for (const Stamp& stamp : coat.stamps) {
        for (int y = 0; y < stamp.area.height; ++y) {
            for (int x = 0; x < stamp.area.width; ++x) {
                // There is no bounds check: `area` must contain every stamp, which rasterise()
                // ensures by uniting them all.
                std::uint8_t& value = coverage[(stamp.area.y - area.y + y) * area.width + stamp.area.x - area.x + x];
                value = std::max(value, stamp.at(x, y));
            }
        }
    }
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (const std::uint8_t value = coverage[y * area.width + x]) {
                image.setPixel(x, y, over(coat.color, value, image.pixel(x, y)));
            }
        }
    }
}

} // namespace

TextLayout TrueTypeText::layOut(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return {style.dimensions};
    }
    const SizedFont font(style);
    if (!font) {
        return {style.dimensions};
    }
    return TextLayout::make(text, style, font.lineHeight(),
                            [&font](char32_t code, char32_t next) { return font.advance(code, next); });
}

TrueTypeText TrueTypeText::rasterise(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    const TextLayout layout = layOut(text, style);
    if (layout.characters.empty()) {
        return {};
    }
    // Needs no test, since layOut() returns characters only if this font could be opened.
    const SizedFont font(style);
    const float outline = std::min(style.outlineWidth, kWidestOutline);
    std::vector<Coat> coats;
    if (style.shadowColor.a != 0) {
        // The shadow is fattened like the outline, so it matches the outlined text.
        coats.push_back(coatOf(layout, font, pixelsPerUnit, style.shadowColor, outline, style.shadowOffset));
    }
    if (outline > 0.f) {
        coats.push_back(coatOf(layout, font, pixelsPerUnit, style.outlineColor, outline, {}));
    }
    // Goes last, covering the inside of the outline's filled shapes. Translucent letters let the
    // outline's colour show through.
    coats.push_back(coatOf(layout, font, pixelsPerUnit, style.color, 0.f, {}));

    PixelRect area;
    for (const Coat& coat : coats) {
        for (const Stamp& stamp : coat.stamps) {
            // The extra pixel on each side leaves a margin around the text. Without any stamp the
            // area stays empty, and so does the image.
            area = area.united(stamp.area.grown(1));
        }
    }
    Image image(area.width, area.height);
    if (image.isEmpty()) {
        return {};
    }
    for (const Coat& coat : coats) {
        paint(coat, area, image);
    }
    const auto toUnits = [pixelsPerUnit](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit; };
    // Turns y from down to up. In a box 40 high at 2 pixels per unit, pixel rows 10 to 40 end 20
    // units below the top, so the area's bottom is 40 - 20 = 20.
    return {std::move(image),
            {toUnits(area.x), layout.size.height - toUnits(area.y + area.height), toUnits(area.width),
             toUnits(area.height)}};
}

} // namespace ravok
