/*
 * Supplies the fragment sources and the uniforms of the sprite effects: mask combinations,
 * recolouring by hue, saturation and lightness, and two blurs. The sources are joined from shared
 * text when they are asked for. KZSpriteShader stores the resulting program under the effect's
 * name and calls onDrawBindParameters() at each draw outside grey mode, so a name must stand for
 * one source only.
 */
#include "toolkit/shaders/kz_sprite_effects.h"

#include "platform/core/strings.h"

namespace ravok {

namespace {

// Hue, saturation and lightness, each from 0 to 1, are x, y and z.
constexpr const char* kHslSource = R"(
vec3 toHsl(vec3 c) {
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float chroma = high - low;
    float lightness = (high + low) / 2.0;
    if (chroma == 0.0) {
        return vec3(0.0, 0.0, lightness);
    }
    float sixths = high == c.r ? (c.g - c.b) / chroma
                 : high == c.g ? (c.b - c.r) / chroma + 2.0
                               : (c.r - c.g) / chroma + 4.0;
    return vec3(fract(sixths / 6.0), chroma / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 toRgb(vec3 hsl) {
    vec3 pure = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0)) * (pure - 0.5);
}

// Takes from the mask the components for which `share` is 1.
vec4 borrow(vec4 t, vec4 m, vec3 share) {
    return t.a == 0.0 || m.a == 0.0 ? t : vec4(toRgb(mix(toHsl(t.rgb), toHsl(m.rgb), share)), t.a);
}
)";

// FORMULA is replaced by a vec4 expression of t and m before the text is compiled. The result is
// then tinted by the sprite's vertex colour.
constexpr const char* kMaskedSource = R"(
uniform sampler2D u_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_color * (FORMULA);
}
)";

// The name is also the key of the shared program, so two rows with the same name would end up with
// the same effect.
struct MaskProgram {
    const char* name;
    const char* formula; ///< Of the picture's colour t and the mask's m.
};

// In the order of MaskEffect.
constexpr std::array<MaskProgram, 7> kMaskPrograms{{
    {"hue", "borrow(t, m, vec3(1.0, 0.0, 0.0))"},
    {"saturation", "borrow(t, m, vec3(0.0, 1.0, 0.0))"},
    {"luminosity", "borrow(t, m, vec3(0.0, 0.0, 1.0))"},
    {"color", "borrow(t, m, vec3(1.0, 1.0, 0.0))"},
    {"overlay", "vec4(mix(2.0 * t * m, 1.0 - 2.0 * (1.0 - t) * (1.0 - m), step(0.5, t)).rgb, t.a)"},
    {"multiply", "vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a)"},
    {"screen", "t * m"},
}};

constexpr const char* kColorHslSource = R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec3 own = toHsl(t.rgb);
    vec3 mask = toHsl(c_mask);
    gl_FragColor = v_color * vec4(toRgb(vec3(mask.x, mask.y * own.y * s_scale, mask.z * own.z * l_scale)), t.a);
}
)";

// Loops need constant limits, hence kMostSamples; the settings come before this as uniforms or as constants.
constexpr const char* kBlurSource = R"(
uniform vec2 resolution;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float i = 1.0; i < 2.0 * kMostSamples; ++i) {
        if (i >= 2.0 * sampleNum) break;
        for (float j = 1.0; j < 2.0 * kMostSamples; ++j) {
            if (j >= 2.0 * sampleNum) break;
            vec2 offset = vec2(i, j) * sampleStep - blurRadius;
            float weight = (blurRadius - abs(offset.x)) * (blurRadius - abs(offset.y));
            sum += weight * texture2D(u_texture, v_texCoord + offset * resolution);
            weights += weight;
        }
    }
    gl_FragColor = v_color * sum / weights;
}
)";

// The upper limit of the blur loops as well as of the uniform. At 64 samples a pixel already costs
// 127 x 127 = 16129 reads.
constexpr float kMostBlurSamples = 64.f;
constexpr const char* kBlurName = "blur";
constexpr const char* kQuickBlurName = "blurQuick";

// The limit is printed as "64.0" because GLSL ES does not convert an integer literal to float.
std::string blurSource() {
    return strFormat("uniform float blurRadius, sampleNum, sampleStep; const float kMostSamples = %d.0;%s",
                     static_cast<int>(kMostBlurSamples), kBlurSource);
}

std::string quickBlurSource() {
    return strFormat("const float blurRadius = 5.0, sampleNum = 3.0, sampleStep = 5.0 / 3.0, kMostSamples = 3.0;%s",
                     kBlurSource);
}

// Despite its name, the uniform holds the size of one pixel in texture coordinates: 1/256 and
// 1/128 for a 256 x 128 texture. Multiplying by it turns the shader's pixel offsets into
// coordinate offsets.
void setResolution(Uniforms& uniforms, const Texture& texture) {
    uniforms.set("resolution", Vec2{1.f / texture.size().width, 1.f / texture.size().height});
}

} // namespace

template <MaskEffect Kind>
std::string KZSpriteShaderMasked<Kind>::getShaderName() const {
    return kMaskPrograms[static_cast<std::size_t>(Kind)].name;
}

// For Hue the last line becomes v_color * (borrow(t, m, vec3(1.0, 0.0, 0.0))), which mixes in only
// the mask's hue. The helpers are put in front for every kind, including those whose formula does
// not call them.
template <MaskEffect Kind>
std::string KZSpriteShaderMasked<Kind>::getShaderFrag() const {
    return kHslSource + replaceAll(kMaskedSource, "FORMULA", kMaskPrograms[static_cast<std::size_t>(Kind)].formula);
}

// The member bodies are in this source file, so each kind has to be instantiated here for other
// files to link. A new MaskEffect needs a row in kMaskPrograms and a line here.
template class KZSpriteShaderMasked<MaskEffect::Hue>;
template class KZSpriteShaderMasked<MaskEffect::Saturation>;
template class KZSpriteShaderMasked<MaskEffect::Luminosity>;
template class KZSpriteShaderMasked<MaskEffect::Color>;
template class KZSpriteShaderMasked<MaskEffect::Overlay>;
template class KZSpriteShaderMasked<MaskEffect::Multiply>;
template class KZSpriteShaderMasked<MaskEffect::Screen>;

std::string KZSpriteShaderColorHSL::getShaderFrag() const {
    return strFormat("%s%s", kHslSource, kColorHslSource);
}

// Replaces the base version, which answers false without a mask texture. This effect has a mask
// colour instead, so its program can be used at once.
bool KZSpriteShaderColorHSL::onDrawBindParameters(Uniforms& uniforms) const {
    const ColorF mask = ColorF::from(Color4::from(m_maskColor));
    uniforms.set("s_scale", m_saturationScale);
    uniforms.set("l_scale", m_lightnessScale);
    uniforms.set("c_mask", std::array{mask.r, mask.g, mask.b});
    return true;
}

// Works before any sprite of this kind exists. Name and source are the same ones that the sprite's
// own initialisation uses, so both get one program.
Program* KZSpriteShaderBlur::getShader() {
    return addShader(kBlurName, blurSource());
}

std::string KZSpriteShaderBlur::getShaderName() const {
    return kBlurName;
}

std::string KZSpriteShaderBlur::getShaderFrag() const {
    return blurSource();
}

bool KZSpriteShaderBlur::onDrawBindParameters(Uniforms& uniforms) const {
    // The setter does not cap the count, so getBlurSampleNum() may report more than is used. Above
    // the limit the loops would stop before reaching the far side of the radius and the blur would
    // be lopsided.
    const float samples = std::min(m_samples, kMostBlurSamples);
    // draw() returns early when there is no texture, so the pointer is not null here.
    setResolution(uniforms, *getTexture());
    uniforms.set("blurRadius", m_radius);
    uniforms.set("sampleNum", samples);
    uniforms.set("sampleStep", m_radius / samples);
    return true;
}

Program* KZSpriteShaderBlurQuick::getShader() {
    return addShader(kQuickBlurName, quickBlurSource());
}

std::string KZSpriteShaderBlurQuick::getShaderName() const {
    return kQuickBlurName;
}

std::string KZSpriteShaderBlurQuick::getShaderFrag() const {
    return quickBlurSource();
}

bool KZSpriteShaderBlurQuick::onDrawBindParameters(Uniforms& uniforms) const {
    setResolution(uniforms, *getTexture());
    return true;
}

} // namespace ravok
