/*
 * Births particles from a loaded effect, moves them and draws them as one batch of quads. update()
 * ages the living, drops the dead, then lets emit() add newcomers through spawnParticle(), which
 * uses the same advance() to catch them up with the frame. A particle's place is kept in two
 * parts, its birthplace in trail space and its travel since then along the emitter's axes, which
 * draw() joins in node space. The code for single particles relies on m_effect being set;
 * resetSystem() ensures this by starting emission only with an effect.
 */
#include "platform/scene/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/particle_effect.h"

namespace ravok {
namespace {

float vary(float value, float variance) {
    return variance == 0.f ? value : value + Random::range(-variance, variance);
}

float pick(const Varying<float>& range) {
    return vary(range.value, range.variance);
}

Vec2 pick(const Varying<Vec2>& range) {
    return {vary(range.value.x, range.variance.x), vary(range.value.y, range.variance.y)};
}

ColorF pick(const Varying<ColorF>& range) {
    return {vary(range.value.r, range.variance.r), vary(range.value.g, range.variance.g),
            vary(range.value.b, range.variance.b), vary(range.value.a, range.variance.a)};
}

ColorF tinted(const ColorF& color, const ColorF& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

ColorF mixed(const ColorF& from, const ColorF& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

/// Rises from 0 to 1 over the first `share` of the progress.
float ramp(float progress, float share) {
    // A share of 0 gives 1 at once and is not divided by, as progress is at least 0. With share
    // 0.2, progress 0.05 gives 0.25.
    return progress < share ? progress / share : 1.f;
}

} // namespace

struct ParticleSystem::Particle {
    Vec2 origin; ///< Where the emitter was at its birth, in trail space.
    Vec2 offset; ///< From there, along the emitter's axes.
    Vec2 velocity;
    float radialAcceleration = 0.f;
    float tangentialAcceleration = 0.f;
    float ageSeconds = 0.f;
    float lifeSeconds = 0.f;
    float startSize = 0.f;
    float endSize = 0.f;
    float startRotation = 0.f;
    float spin = 0.f;
    ColorF startColor;
    ColorF endColor;
};

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* system = autoreleased<ParticleSystem>();
    return system->initWithFile(file) ? system : nullptr;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& file) {
    auto effect = ParticleEffect::load(file);
    if (!effect) {
        return false;
    }
    Texture* texture = TextureCache::instance().addImage(effect->textureFile);
    if (!texture) {
        logMissing("file", effect->textureFile);
        return false;
    }
    // Members change only once both loads have succeeded, so a failed call leaves a running effect
    // as it was. resetSystem() comes last because it reads m_effect.
    m_effect = std::move(effect);
    m_texture = texture;
    m_blend = m_effect->additive ? kBlendAdd : kBlendNormal;
    resetSystem();
    return true;
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_lastOrigin.reset();
    m_elapsedSeconds = 0.f;
    m_owed = 0.f;
    m_emitting = m_effect != nullptr;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(m_particles.size());
}

void ParticleSystem::setDuration(float seconds) {
    if (m_effect) {
        // The loaded effect is const and may be shared with other systems, so the change goes into
        // a private copy. A longer duration does not revive emission that has ended; that takes
        // resetSystem().
        auto own = std::make_shared<ParticleEffect>(*m_effect);
        own->duration = seconds;
        m_effect = std::move(own);
    }
}

float ParticleSystem::getDuration() const {
    return m_effect ? m_effect->duration : 0.f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // After whatever moves the emitter in its own update.
    scheduleUpdate(1);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles) {
        advance(particle, dt);
    }
    // Done before emit(), so that the dead free their places under maxParticles. It also keeps
    // progress below 1 in quadOf().
    std::erase_if(m_particles, [](const Particle& particle) { return particle.ageSeconds >= particle.lifeSeconds; });
    if (m_emitting) {
        emit(dt);
    }
    if (m_autoRemove && isFinished()) {
        removeFromParent();
    }
}

/// Trail space is the one in which particles stay behind.
Affine ParticleSystem::nodeToTrailSpace() const {
    return m_positionType == PositionType::Free ? getNodeToWorldTransform() : getNodeToParentTransform();
}

void ParticleSystem::emit(float dt) {
    const ParticleEffect& effect = *m_effect;
    const Vec2 origin = nodeToTrailSpace().apply(Vec2{});
    if (!m_lastOrigin) {
        m_lastOrigin = origin;
        for (int i = 0; i < effect.burst; ++i) {
            spawnParticle(origin, 0.f);
        }
    }

    // The last frame counts only the time left: with duration 1, elapsed 0.98 and dt 0.05, that is
    // 0.02 seconds.
    const float seconds = effect.isEndless() ? dt : std::min(dt, effect.duration - m_elapsedSeconds);
    // At 100 a second and dt 0.016, 1.6 are owed: one is due and 0.6 waits for the next frame. Due
    // particles that find no room are dropped, not carried over.
    m_owed = std::min(m_owed + seconds * effect.emissionRate, static_cast<float>(effect.maxParticles));
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    // Births are spread over the frame and along the emitter's path, or a fast jet would come out in clumps.
    const int births = std::min(due, effect.maxParticles - getParticleCount());
    for (int i = 1; i <= births; ++i) {
        // With 4 births and dt 0.02, the shares 0.25, 0.5, 0.75 and 1 give the ages 0.015, 0.01,
        // 0.005 and 0, so the last one appears at the present origin.
        const float share = static_cast<float>(i) / static_cast<float>(births);
        spawnParticle(m_lastOrigin->lerp(origin, share), dt * (1.f - share));
    }

    m_lastOrigin = origin;
    m_elapsedSeconds += dt;
    m_emitting = effect.isEndless() || m_elapsedSeconds < effect.duration;
}

void ParticleSystem::spawnParticle(Vec2 origin, float ageSeconds) {
    const ParticleEffect& effect = *m_effect;
    Particle particle;
    particle.lifeSeconds = pick(effect.life);
    // It would be dead before the frame ends. This also turns away a life that variance has
    // brought to 0 or less, so quadOf() can divide by it.
    if (particle.lifeSeconds <= ageSeconds) {
        return;
    }
    // Radius and speed share one direction: at angle 0, radius 10 and speed 50, a particle starts
    // 10 to the right of its picked position and flies on to the right.
    const Vec2 direction = Vec2{1.f, 0.f}.rotated(toRadians(pick(effect.angle)));
    particle.origin = origin;
    particle.offset = pick(effect.position);
    particle.offset += direction * pick(effect.radius);
    particle.velocity = direction * pick(effect.speed);
    particle.radialAcceleration = pick(effect.radialAcceleration);
    particle.tangentialAcceleration = pick(effect.tangentialAcceleration);
    particle.startSize = std::max(0.f, pick(effect.startSize));
    particle.endSize = effect.endSize ? std::max(0.f, pick(*effect.endSize)) : particle.startSize;
    particle.startRotation = pick(effect.startRotation);
    particle.spin = pick(effect.spin);

    // One tint serves both colours, so a particle does not jump to another entry of the list as it
    // ages.
    const ColorF tint =
        effect.colors.empty() ? ColorF{} : effect.colors[Random::below(static_cast<int>(effect.colors.size()))];
    particle.startColor = tinted(pick(effect.startColor), tint);
    particle.endColor = effect.endColor ? tinted(pick(*effect.endColor), tint) : particle.startColor;

    advance(particle, ageSeconds);
    m_particles.push_back(particle);
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    const Vec2 outwards = particle.offset.normalized();
    const Vec2 around{-outwards.y, outwards.x};
    particle.velocity +=
        (m_effect->gravity + outwards * particle.radialAcceleration + around * particle.tangentialAcceleration) * dt;
    if (m_effect->drag > 0.f) {
        // Exponential decay slows by the same factor however the time is cut into frames, and a
        // long frame cannot reverse the motion. Drag 2 over 0.5 seconds leaves about 37 percent.
        particle.velocity *= std::exp(-m_effect->drag * dt);
    }
    particle.offset += particle.velocity * dt;
    particle.ageSeconds += dt;
}

Quad ParticleSystem::quadOf(const Particle& particle, Vec2 centre) const {
    const float progress = particle.ageSeconds / particle.lifeSeconds;
    ColorF color = tinted(mixed(particle.startColor, particle.endColor, progress),
                          ColorF::from(Color4::from(getDisplayedColor(), getDisplayedOpacity())));
    // Alpha must be final before premultiplied() scales the colour by it. With fadeIn 0.1 and
    // fadeOut 0.5, progress 0.8 gives 1 * 0.4.
    color.a *= ramp(progress, m_effect->fadeIn) * ramp(1.f - progress, m_effect->fadeOut);
    const Color4 vertexColor = color.toColor4().premultiplied();

    float radians = -toRadians(particle.startRotation + particle.spin * particle.ageSeconds);
    if (m_effect->alignToMotion) {
        // Less a quarter turn, so that the picture's top leads: motion straight up, at pi / 2,
        // adds no rotation.
        radians += particle.velocity.angleRadians() - kPi / 2.f;
    }
    const float halfWidth = std::lerp(particle.startSize, particle.endSize, progress) / 2.f;
    const Vec2 right = Vec2{halfWidth, 0.f}.rotated(radians);
    // Size means width, and height follows the texture's proportions: size 20 with a 64 by 32
    // picture is 10 high.
    const Vec2 up = Vec2{-right.y, right.x} * (m_texture->size().height / m_texture->size().width);
    return {.bottomLeft = {centre - right - up, {0.f, 1.f}, vertexColor},
            .bottomRight = {centre + right - up, {1.f, 1.f}, vertexColor},
            .topLeft = {centre - right + up, {0.f, 0.f}, vertexColor},
            .topRight = {centre + right + up, {1.f, 0.f}, vertexColor}};
}

void ParticleSystem::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (m_particles.empty()) {
        return;
    }
    // Only the birthplace goes through the inverse. If an unturned, unscaled Free emitter has
    // moved from x = 100 to 130, a particle with offset 5 is centred at -30 + 5 = -25, which
    // nodeToWorld takes back to 105. The offset itself follows the emitter's present turn and
    // scale.
    const Affine trailToNode = nodeToTrailSpace().inverse();
    m_quads.clear();
    for (const Particle& particle : m_particles) {
        m_quads.push_back(quadOf(particle, trailToNode.apply(particle.origin) + particle.offset));
    }
    renderer.drawQuads({.texture = m_texture, .blend = m_blend}, m_quads, nodeToWorld);
}

} // namespace ravok
