#pragma once

#include "platform/render/text_style.h"
#include "platform/render/vertex.h"
#include "platform/scene/node.h"

#include <memory>
#include <string>
#include <vector>

namespace ravok {

class BitmapFont;
class Texture;

/// UTF-8 text in a TrueType font or a bitmap font, anchored at its centre. Its content size follows the text, or is
/// its dimensions where they are not 0. Lines break at "\n" and, with a width, between words or Chinese characters.
/// A TrueType label is rasterised only when it is drawn, and at the resolution at which it appears.
class Label : public Node {
public:
    /// In the system font, which has Latin and Chinese.
    static Label* create(const std::string& text = {}, float fontSize = TextStyle::kDefaultFontSize);
    /// A font file that cannot be read, and any character that it lacks, fall back to the system font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    /// Null when the font cannot be loaded.
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::Left);

    Label();
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    /// Switches to a TrueType font; an empty name is the system font.
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return m_style.fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return m_style.fontSize; }
    /// Switches to a bitmap font (a text ".fnt" file); false, and no change, when it cannot be loaded.
    bool setBMFontFile(const std::string& fontFile);

    /// The box that the text is wrapped and aligned in; 0 leaves that side to the text.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_style.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_style.hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_style.vAlignment; }

    // TrueType only. The node's colour tints text, outline and shadow alike.
    void setTextColor(Color4 color);
    Color4 getTextColor() const { return m_style.color; }
    void enableOutline(Color4 color, float width);
    void enableShadow(Color4 color, Vec2 offset = {2.f, -2.f});

    /// Everything above but the string and the bitmap font, for copying one label's look to another.
    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return m_style; }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    void layOut();
    void rasterise(float pixelsPerUnit);

    std::string m_text;
    TextStyle m_style;
    std::shared_ptr<const BitmapFont> m_bitmapFont;
    RefPtr<Texture> m_texture;
    std::vector<Quad> m_quads;
    float m_pixelsPerUnit = 0.f; ///< Of the rasterised text; 0 while it is out of date.
};

} // namespace ravok
