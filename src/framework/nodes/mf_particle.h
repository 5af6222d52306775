#pragma once

#include <string>

#include "platform/scene/particle_system.h"

namespace ravok {

/// A particle effect with a sound: "particles/end.plist" plays "Effect:end", if the sound table has that key.
class ParticleSystemQuadEx : public ParticleSystem {
public:
    /// Null when the file cannot be read.
    static ParticleSystemQuadEx* create(const std::string& file);
    static void playSoundEffect(const std::string& file);
};

/// Adds particle effects that remove themselves when they have finished. Null when the file cannot be read or there is
/// no parent.
class MFParticle {
public:
    /// As a z-order: just above the node.
    static constexpr int kAboveNode = -1;

    static ParticleSystemQuadEx* add(const std::string& file, Node* parent, int zOrder, Vec2 position);
    static ParticleSystemQuadEx* add_WPos(const std::string& file, Node* parent, int zOrder, Vec2 world);
    /// At the node's position, in its parent.
    static ParticleSystemQuadEx* add_by_node(const std::string& file, const Node* node, int zOrder = kAboveNode);
    /// At the node's position, in another parent.
    static ParticleSystemQuadEx* add_by_node(const std::string& file, Node* parent, const Node* node, int zOrder);
};

} // namespace ravok
