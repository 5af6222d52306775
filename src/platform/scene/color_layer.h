#pragma once

#include "platform/render/blend.h"
#include "platform/render/vertex.h"
#include "platform/scene/layer.h"

namespace ravok {

/// A layer filled with its node colour at its node opacity.
class ColorLayer : public Layer {
public:
    /// Of the design size.
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, const Size& size);

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    virtual void colorCorners(Quad& quad) const;

private:
    BlendFunc m_blend;
};

/// A layer that shades from a start colour (its node colour) to an end colour along a vector.
class GradientLayer : public ColorLayer {
public:
    /// Of the design size; the default vector runs from top to bottom.
    static GradientLayer* create(Color4 start, Color4 end, Vec2 vector = {0.f, -1.f});

    void setStartColor(Color3 color) { setColor(color); }
    Color3 getStartColor() const { return getColor(); }
    void setEndColor(Color3 color) { m_endColor = color; }
    Color3 getEndColor() const { return m_endColor; }
    void setStartOpacity(std::uint8_t opacity) { m_startOpacity = opacity; }
    std::uint8_t getStartOpacity() const { return m_startOpacity; }
    void setEndOpacity(std::uint8_t opacity) { m_endOpacity = opacity; }
    std::uint8_t getEndOpacity() const { return m_endOpacity; }
    void setVector(Vec2 vector) { m_vector = vector; }
    Vec2 getVector() const { return m_vector; }

protected:
    void colorCorners(Quad& quad) const override;

private:
    Color3 m_endColor;
    std::uint8_t m_startOpacity = 255;
    std::uint8_t m_endOpacity = 255;
    Vec2 m_vector;
};

} // namespace ravok
