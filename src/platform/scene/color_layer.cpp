/*
 * Draws a rectangle over the layer's content size as a single quad. The draw method is shared: it
 * builds the quad, lets the virtual colorCorners set the four vertex colours and passes the result
 * to the renderer with the blend function. The plain layer gives every corner the same colour,
 * while the gradient works out one per corner. The gradient's start colour is the node colour
 * itself, so changing that colour moves only the start.
 */
#include "platform/scene/color_layer.h"

#include "platform/render/renderer.h"

namespace ravok {

ColorLayer* ColorLayer::create(Color4 color) {
    auto* layer = autoreleased<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

ColorLayer* ColorLayer::create(Color4 color, const Size& size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& nodeToWorld) {
    Quad quad = Quad::fromRect({{}, getContentSize()}, {}, {});
    colorCorners(quad);
    renderer.drawQuad({.blend = m_blend}, quad, nodeToWorld);
}

void ColorLayer::colorCorners(Quad& quad) const {
    quad.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
}

GradientLayer* GradientLayer::create(Color4 start, Color4 end, Vec2 vector) {
    auto* layer = autoreleased<GradientLayer>();
    layer->setStartColor(start.rgb());
    layer->setStartOpacity(start.a);
    layer->setEndColor(end.rgb());
    layer->setEndOpacity(end.a);
    layer->setVector(vector);
    return layer;
}

void GradientLayer::colorCorners(Quad& quad) const {
    // The two opacities multiply as fractions of 255: 128 in a node shown at 128 gives about 64.
    const auto faded = [this](Color3 color, std::uint8_t opacity) {
        return premultiply(color, toChannel(static_cast<float>(opacity * getDisplayedOpacity()) / 255.f));
    };
    const Color4 start = faded(getDisplayedColor(), m_startOpacity);
    const Color4 end = faded(m_endColor, m_endOpacity);
    // The corner furthest along the vector has exactly the end colour, and the one opposite the start colour.
    const float reach = std::abs(m_vector.x) + std::abs(m_vector.y);
    const auto colorAt = [&](Vec2 corner) {
        // Maps the corner's projection from -reach..reach to 0..1. For the vector (0, -1) the top
        // corners get 0 and the bottom ones 1; a zero vector gives the start colour everywhere.
        const float t = reach > 0.f ? 0.5f + 0.5f * corner.dot(m_vector) / reach : 0.f;
        const auto mix = [t](float from, float to) { return toChannel(std::lerp(from, to, t)); };
        return Color4{mix(start.r, end.r), mix(start.g, end.g), mix(start.b, end.b), mix(start.a, end.a)};
    };
    quad.bottomLeft.color = colorAt({-1.f, -1.f});
    quad.bottomRight.color = colorAt({1.f, -1.f});
    quad.topLeft.color = colorAt({-1.f, 1.f});
    quad.topRight.color = colorAt({1.f, 1.f});
}

} // namespace ravok
