/*
 * Keeps one fragment program per effect name for the whole process and draws sprites with them.
 * Initialising a sprite creates or reuses its program; drawing only looks it up by name, so
 * initialisation has to come first. At each draw the sprite is shown grey, with its effect or
 * plain, in that order of preference.
 */
#include "toolkit/shaders/kz_sprite_shader.h"

#include "platform/render/renderer.h"

#include <unordered_map>

namespace ravok {

namespace {

constexpr const char* kGrayName = "gray";

using ProgramCache = std::unordered_map<std::string, RefPtr<Program>>;

ProgramCache& programCache() {
    // Allocated and not deleted, so the cache releases no program during static destruction at
    // exit.
    static auto* const s_glProgramCache = new ProgramCache{{kGrayName, Program::gray()}};
    return *s_glProgramCache;
}

} // namespace

Program* KZSpriteShader::addShader(const std::string& name, const std::string& fragmentSource) {
    // A new name gets a null entry, which is filled below. For a name that already has a program,
    // the source is ignored.
    RefPtr<Program>& program = programCache()[name];
    if (!program) {
        program = Program::create(fragmentSource);
    }
    return program;
}

Program* KZSpriteShader::getShader(const std::string& name) {
    const auto found = programCache().find(name);
    return found != programCache().end() ? found->second.get() : nullptr;
}

bool KZSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!KZSpriteBlendEquation::initWithTexture(texture, rect, rotated)) {
        return false;
    }
    // Name and source come from pure virtual methods, so this cannot be done in the base
    // constructor.
    setProgram(addShader(getShaderName(), getShaderFrag()));
    return true;
}

void KZSpriteShader::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!getTexture()) {
        return;
    }
    Uniforms uniforms;
    Material look{getTexture(), getBlendFunc()};
    if (isGrayEnabled()) {
        look.program = Program::gray();
    } else if (onDrawBindParameters(uniforms)) {
        // By name, because leaving grey mode takes any program off a sprite.
        look.program = getShader(getShaderName());
        // Points at a local, so the uniforms are valid only until draw() returns.
        look.uniforms = &uniforms;
    }
    renderer.drawQuad(look, getQuad(), nodeToWorld);
}

bool KZSpriteShader::onDrawBindParameters(Uniforms& uniforms) const {
    uniforms.set("u_mask", m_mask);
    return m_mask != nullptr;
}

Program* KZSpriteShaderGray::getShader() {
    return KZSpriteShader::getShader(kGrayName);
}

} // namespace ravok
