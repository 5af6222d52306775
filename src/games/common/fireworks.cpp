#include "games/common/fireworks.h"

#include "platform/scene/particle_system.h"
#include "shell/scene/p_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kFireworksZ = 1;
constexpr float kFireworksSeconds = 2.f;

} // namespace

void playFireworks(PBase& scene, const std::string& file, std::function<void()> onGone) {
    ParticleSystem* sparks =
        KZUtils::playParticle(file, &scene, kFireworksZ, true, false, scene.getVisibleRect().centre());
    if (!sparks) {
        onGone();
        return;
    }
    sparks->setDuration(kFireworksSeconds);
    sparks->setOnExitCallback(std::move(onGone));
}

} // namespace ravok
