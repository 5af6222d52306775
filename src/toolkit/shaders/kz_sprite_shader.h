#pragma once

#include "platform/render/program.h"
#include "toolkit/sprites/kz_sprite_blend_equation.h"

#include <string>

namespace ravok {

/// A sprite that is drawn by a fragment program of its own. Each is a draw call by itself.
/// The class also keeps the toolkit's programs, by name, so that all nodes with one effect share one.
class KZSpriteShader : public KZSpriteBlendEquation {
public:
    /// The program of that name, made from the source if there is none yet. See Program for what the source may use.
    static Program* addShader(const std::string& name, const std::string& fragmentSource);
    /// Null until it has been added.
    static Program* getShader(const std::string& name);

    /// The second picture of the effects that combine two; it is stretched over the sprite's whole texture.
    void setMaskTexture(Texture* texture) { m_mask = texture; }

    using KZSpriteBlendEquation::initWithTexture;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    virtual std::string getShaderName() const = 0;
    virtual std::string getShaderFrag() const = 0;
    /// Supplies the program's uniforms for one draw. False draws the plain picture instead.
    virtual bool onDrawBindParameters(Uniforms& uniforms) const;

private:
    RefPtr<Texture> m_mask;
};

/// Gives an effect its factories, which answer null when there is no picture.
template <class Effect, class Base = KZSpriteShader>
class KZEffectSprite : public Base {
public:
    static Effect* create(const std::string& file) {
        auto* sprite = autoreleased<Effect>();
        return sprite->initWithFile(file) ? sprite : nullptr;
    }

    static Effect* createWithTexture(Texture* texture) {
        auto* sprite = autoreleased<Effect>();
        return sprite->initWithTexture(texture) ? sprite : nullptr;
    }
};

/// A sprite that starts in grey mode.
class KZSpriteShaderGray : public KZEffectSprite<KZSpriteShaderGray, KZSprite> {
public:
    /// The program that grey mode puts on every kind of node.
    static Program* getShader();

    KZSpriteShaderGray() { setGrayEnabled(true, true); }
};

} // namespace ravok
