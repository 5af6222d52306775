/*
 * Creates a particle system from a file, sets its placement and adds it to a parent. A null parent
 * or a failed creation gives null, and nothing is added.
 */
#include "platform/scene/particle_system.h"
#include "toolkit/touch/kz_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

ParticleSystem* KZUtils::playParticle(const std::string& file, Node* parent, int z, bool autoRemove, bool atCentre,
                                      Vec2 position, float scale, float rotation) {
    ParticleSystem* particles = parent ? ParticleSystem::create(file) : nullptr;
    if (!particles) {
        return nullptr;
    }
    if (atCentre) {
        // Centring replaces the position passed in. A parent that converts to KZBase supplies its
        // own content rectangle, which need not start at the origin.
        const KZBase* base = KZBase::convertToKZBase(parent);
        position = base ? base->getContentRectInNode().centre() : parent->getContentSize().centre();
    }
    particles->setAutoRemoveOnFinish(autoRemove);
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setRotation(rotation);
    parent->addChild(particles, z, file);
    return particles;
}

} // namespace ravok
