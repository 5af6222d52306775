/*
 * Draws a sprite and its children under a chosen blend equation, then puts back the one it found,
 * so that later nodes draw as before.
 */
#include "toolkit/sprites/kz_sprite_blend_equation.h"

#include "platform/render/renderer.h"

namespace ravok {

KZSpriteBlendEquation* KZSpriteBlendEquation::create(const std::string& file) {
    auto* sprite = createWithInit<KZSpriteBlendEquation>();
    sprite->initWithFile(file);
    return sprite;
}

void KZSpriteBlendEquation::visit(Renderer& renderer, const Affine& parentToWorld) {
    const BlendEquation outer = renderer.blendEquation();
    // Add sets nothing, so such a sprite inside a subtracting one is subtracted too.
    if (m_equation != BlendEquation::Add) {
        renderer.setBlendEquation(m_equation);
    }
    KZSprite::visit(renderer, parentToWorld);
    renderer.setBlendEquation(outer);
}

} // namespace ravok
