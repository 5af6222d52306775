/*
 * Plays a particle effect at the centre of the visible screen and hands it the caller's
 * continuation, to run when the effect's node leaves the scene.
 */
#include "games/common/fireworks.h"

#include "platform/scene/particle_system.h"
#include "shell/scene/p_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kFireworksZ = 1;

} // namespace

void playFireworks(PBase& scene, const std::string& file, std::function<void()> onGone, std::optional<float> seconds) {
    ParticleSystem* sparks =
        KZUtils::playParticle(file, &scene, kFireworksZ, true, false, scene.getVisibleRect().centre());
    if (!sparks) {
        onGone();
        return;
    }
    // With no value, the duration that the effect was loaded with stands.
    if (seconds) {
        sparks->setDuration(*seconds);
    }
    sparks->setOnExitCallback(std::move(onGone));
}

} // namespace ravok
