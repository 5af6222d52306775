/*
 * Lays text out when it or its style changes and turns it into textured quads. A bitmap font
 * supplies its texture and quads during layout. TrueType text is only measured then; its single
 * quad and texture are made in draw, where the scale on screen is known. The field m_pixelsPerUnit
 * links the two stages: layout sets it to 0, which makes the next draw rasterise.
 */
#include "platform/scene/label.h"

#include "platform/render/bitmap_font.h"
#include "platform/render/renderer.h"
#include "platform/render/true_type_text.h"

namespace ravok {

namespace {

constexpr float kMostPixelsPerUnit = 4.f;

/// In half steps, with some slack, so that a label that pulses or grows is not rasterised on every frame.
float resolutionFor(float pixelsPerUnit) {
    constexpr float kSlack = 0.1f;
    // A scale of 1.3 gives ceil(1.2 * 2) / 2 = 1.5, while 2.05 stays at 2 thanks to the slack. The
    // result lies between 1 and 4.
    return pixelsPerUnit > 1.f ? std::min(std::ceil((pixelsPerUnit - kSlack) * 2.f) / 2.f, kMostPixelsPerUnit) : 1.f;
}

} // namespace

Label* Label::create(const std::string& text, float fontSize) {
    return createWithTTF(text, {}, fontSize);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* label = autoreleased<Label>();
    // Setting the style already lays out the empty string, so the label has a valid layout even if
    // the text is empty and setString does nothing.
    label->setStyle({.fontFile = fontFile, .fontSize = fontSize});
    label->setString(text);
    return label;
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment alignment) {
    auto* label = autoreleased<Label>();
    if (!label->setBMFontFile(fontFile)) {
        return nullptr;
    }
    label->setHorizontalAlignment(alignment);
    label->setString(text);
    return label;
}

Label::Label() {
    setAnchorPoint(kAnchorCentre);
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        layOut();
    }
}

void Label::setFontFile(const std::string& fontFile) {
    // A bitmap font takes precedence in layout and drawing, so it has to go before the TrueType
    // font can show.
    m_bitmapFont.reset();
    m_style.fontFile = fontFile;
    layOut();
}

void Label::setFontSize(float size) {
    m_style.fontSize = size;
    layOut();
}

bool Label::setBMFontFile(const std::string& fontFile) {
    // Loaded into a local first, so that a failure leaves the current font and layout untouched.
    std::shared_ptr<const BitmapFont> font = BitmapFont::load(fontFile);
    if (!font) {
        return false;
    }
    m_bitmapFont = std::move(font);
    layOut();
    return true;
}

void Label::setDimensions(const Size& dimensions) {
    m_style.dimensions = dimensions;
    layOut();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    m_style.hAlignment = alignment;
    layOut();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    m_style.vAlignment = alignment;
    layOut();
}

void Label::setTextColor(Color4 color) {
    m_style.color = color;
    layOut();
}

void Label::enableOutline(Color4 color, float width) {
    m_style.outlineColor = color;
    m_style.outlineWidth = width;
    layOut();
}

void Label::enableShadow(Color4 color, Vec2 offset) {
    m_style.shadowColor = color;
    m_style.shadowOffset = offset;
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    m_style = style;
    layOut();
}

void Label::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!m_bitmapFont) {
        // The root of the determinant is the average scale of both axes: scales of 2 and 8 give 4.
        const float wanted = resolutionFor(renderer.pixelsPerUnit() * std::sqrt(std::abs(nodeToWorld.determinant())));
        // Resolution only goes up between layouts. A label that shrinks keeps its finer texture,
        // and after layOut the 0 is below any wanted value.
        if (wanted > m_pixelsPerUnit) {
            rasterise(wanted);
        }
    }
    for (Quad& quad : m_quads) {
        // Set on every draw, because the displayed colour and opacity can change without a new
        // layout.
        quad.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
    }
    renderer.drawQuads({m_texture}, m_quads, nodeToWorld);
}

void Label::layOut() {
    m_pixelsPerUnit = 0.f;
    const TextLayout layout =
        m_bitmapFont ? m_bitmapFont->layOut(m_text, m_style) : TrueTypeText::layOut(m_text, m_style);
    if (m_bitmapFont) {
        m_texture = m_bitmapFont->texture();
        m_quads = m_bitmapFont->quads(layout);
    }
    setContentSize(layout.size);
}

void Label::rasterise(float pixelsPerUnit) {
    // Recorded before the texture is made, so a failure is not retried on every frame; the label
    // then has no quads until a new layout or a higher resolution.
    m_pixelsPerUnit = pixelsPerUnit;
    TrueTypeText text = TrueTypeText::rasterise(m_text, m_style, pixelsPerUnit);
    m_texture = Texture::create(std::move(text.image));
    m_quads.clear();
    if (m_texture) {
        m_quads.push_back(Quad::fromRect(text.area, {0.f, 0.f, 1.f, 1.f}, {}));
    }
}

} // namespace ravok
