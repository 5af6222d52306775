/*
 * Creates particle effects from files, plays the sound that matches the file name and hangs them
 * into a parent. The MFParticle variants differ only in how they find position and z-order; all of
 * them end in add, where loading, sound and attaching happen in that order.
 */
#include "framework/nodes/mf_particle.h"

#include "framework/nodes/mf_node.h"
#include "shell/common.h"
#include "shell/sound/sound_template.h"

namespace ravok {

ParticleSystemQuadEx* ParticleSystemQuadEx::create(const std::string& file) {
    auto* particles = autoreleased<ParticleSystemQuadEx>();
    if (!particles->initWithFile(file)) {
        return nullptr;
    }
    // Reached only after the file has loaded, so a failed effect makes no sound.
    playSoundEffect(file);
    return particles;
}

void ParticleSystemQuadEx::playSoundEffect(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    // The last dot must follow the last slash, so a name without an extension, as in "fx.v2/end",
    // stays silent.
    if (slash == std::string::npos || dot == std::string::npos || dot < slash) {
        return;
    }
    if (const std::string key = "Effect:" + file.substr(slash + 1, dot - slash - 1); hasSoundKey(key)) {
        Common::sound.play(key);
    }
}

ParticleSystemQuadEx* MFParticle::add(const std::string& file, Node* parent, int zOrder, Vec2 position) {
    // The parent is tested first, because create would already play the sound.
    ParticleSystemQuadEx* particles = parent ? ParticleSystemQuadEx::create(file) : nullptr;
    if (particles) {
        particles->setAutoRemoveOnFinish(true);
        particles->setPosition(position);
        parent->addChild(particles, zOrder);
    }
    return particles;
}

ParticleSystemQuadEx* MFParticle::add_WPos(const std::string& file, Node* parent, int zOrder, Vec2 world) {
    return add(file, parent, zOrder, MFNode::world_to_node(parent, world, true));
}

ParticleSystemQuadEx* MFParticle::add_by_node(const std::string& file, const Node* node, int zOrder) {
    if (!node) {
        return nullptr;
    }
    // As -1 stands for kAboveNode, it cannot be asked for as a real z-order here. A node at 4
    // gives 5.
    return add(file, node->getParent(), zOrder == kAboveNode ? node->getLocalZOrder() + 1 : zOrder,
               node->getPosition());
}

ParticleSystemQuadEx* MFParticle::add_by_node(const std::string& file, Node* parent, const Node* node, int zOrder) {
    // Here zOrder is passed on as it is, without a special meaning for kAboveNode.
    return node ? add_WPos(file, parent, zOrder, MFNode::world_pos(node)) : nullptr;
}

} // namespace ravok
