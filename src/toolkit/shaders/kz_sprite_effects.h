#pragma once

#include "toolkit/shaders/kz_sprite_shader.h"

namespace ravok {

/// How a picture is combined with its mask texture.
enum class MaskEffect { Hue, Saturation, Luminosity, Color, Overlay, Multiply, Screen };

/// A sprite combined with a mask texture. Until it has one, it shows its plain picture.
template <MaskEffect Kind>
class KZSpriteShaderMasked : public KZEffectSprite<KZSpriteShaderMasked<Kind>> {
protected:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
};

/// The mask's hue.
using KZSpriteShaderHue = KZSpriteShaderMasked<MaskEffect::Hue>;
/// The mask's saturation.
using KZSpriteShaderSaturation = KZSpriteShaderMasked<MaskEffect::Saturation>;
/// The mask's lightness.
using KZSpriteShaderLuminosity = KZSpriteShaderMasked<MaskEffect::Luminosity>;
/// The mask's hue and saturation.
using KZSpriteShaderColor = KZSpriteShaderMasked<MaskEffect::Color>;
/// Darkens the picture's dark parts with the mask, and lightens its light parts.
using KZSpriteShaderOverlay = KZSpriteShaderMasked<MaskEffect::Overlay>;
/// Despite its name, lightens: 1 - (1 - picture)(1 - mask).
using KZSpriteShaderMultiply = KZSpriteShaderMasked<MaskEffect::Multiply>;
/// Despite its name, darkens: picture times mask, alpha too.
using KZSpriteShaderScreen = KZSpriteShaderMasked<MaskEffect::Screen>;

/// Recolours a picture: it takes the hue of the mask colour, whose saturation and lightness scale its own.
class KZSpriteShaderColorHSL : public KZEffectSprite<KZSpriteShaderColorHSL> {
public:
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    void setLuminosityScale(float scale) { m_lightnessScale = scale; }
    void setMaskColor(Color3 color) { m_maskColor = color; }

protected:
    std::string getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;
    bool onDrawBindParameters(Uniforms& uniforms) const override;

private:
    float m_saturationScale = 1.f;
    float m_lightnessScale = 1.f;
    Color3 m_maskColor = kBlack;
};

/// A blur. A pixel costs (2 x samples - 1) squared texture reads.
class KZSpriteShaderBlur : public KZEffectSprite<KZSpriteShaderBlur> {
public:
    static Program* getShader();

    /// In pixels of the picture; ignored unless it is above 0.
    void setBlurRadius(float radius) { m_radius = radius > 0.f ? radius : m_radius; }
    float getBlurRadius() const { return m_radius; }
    /// Along the radius; ignored unless it is above 1.
    void setBlurSampleNum(float count) { m_samples = count > 1.f ? count : m_samples; }
    float getBlurSampleNum() const { return m_samples; }

protected:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    bool onDrawBindParameters(Uniforms& uniforms) const override;

private:
    float m_radius = 5.f;
    float m_samples = 3.f;
};

/// The default blur with its numbers built in, which lets the driver unroll it.
class KZSpriteShaderBlurQuick : public KZEffectSprite<KZSpriteShaderBlurQuick> {
public:
    static Program* getShader();

protected:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    bool onDrawBindParameters(Uniforms& uniforms) const override;
};

} // namespace ravok
