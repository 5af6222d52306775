#pragma once

#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

/// A sprite that, with its children, can be subtracted from what lies below it. Any mode but "add" interrupts the
/// current batch.
class KZSpriteBlendEquation : public KZSprite {
public:
    /// A file that cannot be loaded gives an empty sprite.
    static KZSpriteBlendEquation* create(const std::string& file);

    void setBlendGlFuncAdd() { m_equation = BlendEquation::Add; }
    /// The sprite minus what is below.
    void setBlendGlFuncSubtract() { m_equation = BlendEquation::Subtract; }
    /// What is below minus the sprite.
    void setBlendGlFuncReverseSutract() { m_equation = BlendEquation::ReverseSubtract; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    BlendEquation m_equation = BlendEquation::Add;
};

} // namespace ravok
