/*
 * Turns a particle effect's property list into a ParticleEffect and shares the parsed result
 * through a cache. load asks the cache, which is given readEffect as its parser. That function
 * checks the required fields first, then works out the defaults that depend on them, and leaves
 * the movement and appearance fields to two helpers.
 */
#include "platform/scene/particle_effect.h"

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/files/parsed_file_cache.h"
#include "platform/files/property_list.h"

namespace ravok {
namespace {

constexpr size_t kCachedEffects = 64;
constexpr float kDefaultAngleDegrees = 90.f;
constexpr float kDefaultSizePoints = 32.f;

Vec2 readVector(const Json& array) {
    return {array.at(0).asFloat(), array.at(1).asFloat()};
}

// The fallback applies to each channel by itself, so a colour may give only some of them.
ColorF readColor(const Json& array, float fallback) {
    return {array.at(0).asFloat(fallback), array.at(1).asFloat(fallback), array.at(2).asFloat(fallback),
            array.at(3).asFloat(fallback)};
}

// The spread is read from the key with "Variance" added, such as "speedVariance" for "speed". It
// defaults to 0 even when the value has another fallback.
Varying<float> readVarying(const Json& root, const std::string& key, float fallback = 0.f) {
    return {root.getFloat(key, fallback), root.getFloat(key + "Variance")};
}

Varying<ColorF> readVaryingColor(const Json& root, const std::string& key) {
    return {readColor(root[key], 1.f), readColor(root[key + "Variance"], 0.f)};
}

void readMotion(const Json& root, ParticleEffect& effect) {
    effect.position = {readVector(root["position"]), readVector(root["positionVariance"])};
    effect.radius = readVarying(root, "radius");
    effect.angle = readVarying(root, "angle", kDefaultAngleDegrees);
    effect.speed = readVarying(root, "speed");
    effect.gravity = readVector(root["gravity"]);
    effect.radialAcceleration = readVarying(root, "radialAcceleration");
    effect.tangentialAcceleration = readVarying(root, "tangentialAcceleration");
    effect.drag = std::max(0.f, root.getFloat("drag"));
}

void readLook(const Json& root, ParticleEffect& effect) {
    effect.additive = root.getBool("additive");
    effect.startSize = readVarying(root, "startSize", kDefaultSizePoints);
    // An absent end value leaves the field as the effect was constructed, which keeps it distinct
    // from an end size given as 0.
    if (root.has("endSize")) {
        effect.endSize = readVarying(root, "endSize");
    }
    effect.startRotation = readVarying(root, "startRotation");
    effect.spin = readVarying(root, "spin");
    effect.alignToMotion = root.getBool("alignToMotion");
    effect.startColor = readVaryingColor(root, "startColor");
    if (root.has("endColor")) {
        effect.endColor = readVaryingColor(root, "endColor");
    }
    for (const Json& color : root["colors"]) {
        effect.colors.push_back(readColor(color, 1.f));
    }
    effect.fadeIn = root.getFloat("fadeIn");
    effect.fadeOut = root.getFloat("fadeOut");
}

std::optional<ParticleEffect> readEffect(const std::string& file) {
    const auto root = loadPropertyList(file);
    if (!root) {
        return std::nullopt;
    }
    ParticleEffect effect;
    effect.textureFile = root->getString("texture");
    effect.maxParticles = std::min(root->getInt("maxParticles"), ParticleEffect::kMostParticles);
    effect.life = readVarying(*root, "life");
    // The code below relies on these checks: life is a divisor, and maxParticles is the upper
    // bound of a clamp whose lower bound is 0.
    if (effect.textureFile.empty() || effect.maxParticles < 1 || effect.life.value <= 0.f) {
        logError("Particles", "%s needs a texture, maxParticles and a life", file.c_str());
        return std::nullopt;
    }
    // A texture in the effect's own folder takes precedence; otherwise the name stays as written.
    if (const std::string beside = folderOf(file) + effect.textureFile; FileSystem::instance().exists(beside)) {
        effect.textureFile = beside;
    }
    effect.duration = root->getFloat("duration", -1.f);
    // By default, as many particles are emitted in one life as the effect may hold: 100 particles
    // with a life of 2 give a rate of 50.
    effect.emissionRate = std::max(0.f, root->getFloat("emissionRate", effect.maxParticles / effect.life.value));
    effect.burst = std::clamp(root->getInt("burst"), 0, effect.maxParticles);
    readMotion(*root, effect);
    readLook(*root, effect);
    return effect;
}

} // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::load(const std::string& file) {
    // Static, so callers share one cache, and the reset handler below can reach it without a
    // capture.
    static ParsedFileCache<ParticleEffect> cache(kCachedEffects, readEffect);
    // A texture beside the effect is named by the way that the effect was found.
    static const ProcessState::Reset s_reset([] { cache.clear(); });
    return cache.get(file);
}

} // namespace ravok
