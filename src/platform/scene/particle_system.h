#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/blend.h"
#include "platform/render/vertex.h"
#include "platform/scene/node.h"

namespace ravok {

class Texture;
struct ParticleEffect;

/// A node that plays a particle file (docs/particle-format.md) while it is on stage, in one draw call.
/// The node's colour and opacity tint all its particles.
class ParticleSystem : public Node {
public:
    /// What happens to the particles already born when the emitter, or something above it, moves.
    enum class PositionType {
        Free,     ///< They stay where they are in the world.
        Relative, ///< They stay where they are in the emitter's parent, and so move with it.
    };

    /// Null, with a log line, when the file or its picture cannot be read.
    static ParticleSystem* create(const std::string& file);

    ParticleSystem();
    ~ParticleSystem() override;

    bool initWithFile(const std::string& file);

    /// Stops emitting; the particles that are alive live out their lives.
    void stopSystem() { m_emitting = false; }
    /// Starts the effect afresh, without the particles that are alive.
    void resetSystem();
    bool isEmitting() const { return m_emitting; }
    bool isFinished() const { return !m_emitting && getParticleCount() == 0; }
    int getParticleCount() const;
    /// Seconds of emission; negative for an endless effect.
    float getDuration() const;
    /// In place of the file's.
    void setDuration(float seconds);

    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemove = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    /// Set it before the effect starts.
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    struct Particle;

    Affine nodeToTrailSpace() const;
    void emit(float dt);
    void spawnParticle(Vec2 origin, float ageSeconds);
    void advance(Particle& particle, float dt) const;
    Quad quadOf(const Particle& particle, Vec2 centre) const;

    std::shared_ptr<const ParticleEffect> m_effect;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
    BlendFunc m_blend;
    PositionType m_positionType = PositionType::Free;
    /// Where the emitter was a frame ago; nothing before the first frame of a run.
    std::optional<Vec2> m_lastOrigin;
    float m_elapsedSeconds = 0.f;
    /// The fraction of a particle that earlier frames have left over.
    float m_owed = 0.f;
    bool m_emitting = false;
    bool m_autoRemove = false;
};

} // namespace ravok
