/*
 * Dries the pet by lowering the opacity of its wet coat slot while the blower's collision area
 * overlaps it. Starting the tool turns on the air, the motor sound and a drying timer, and
 * stopping it turns them off again. A second timer, which runs for the whole step, keeps the hint
 * arrow on the coat.
 */
#include "games/body/bath/blower_game.h"

#include "games/body/sound/p006_sound.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/particle_system.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr const char* kArrowTimer = "updateTipArrowPos";
constexpr const char* kDryTimer = "updateCleanWater";
constexpr Vec2 kArrowOffset{-10.f, 0.f};
constexpr float kMotorFadeSeconds = 0.3f;

const std::string& wetSlot() {
    return GameUtil::getInstance()->m_slotWetBody;
}

} // namespace

bool Game03_06::init(BodyGame* scene, int tag) {
    if (!ToolStep::init(scene, tag)) {
        return false;
    }
    m_targets.emplace_back().createArrow(m_componentLayer2);
    m_air = addSpray("particles/airblower.plist");
    return m_air && m_tool.part<KZLayer>("collision");
}

void Game03_06::stepEnterInit() {
    schedule(kArrowTimer, 0.f, [this](float) { updateTipArrowPos(); });
}

void Game03_06::stepExit(bool finished) {
    // Must stop before the targets are cleared, since its callback reads the first of them.
    unschedule(kArrowTimer);
    m_targets.front().holder->removeFromParent();
    m_targets.clear();
    std::exchange(m_air, nullptr)->removeFromParent();
    ToolStep::stepExit(finished);
}

Rect Game03_06::getWetArea() const {
    Vec2 anchor;
    Vec2 position;
    Size size;
    float rotation = 0.f;
    m_pet->getSlotInfo(wetSlot(), anchor, position, size, rotation);
    // The slot's position is that of its anchor, so the anchor's share of the size is taken off to
    // get the lower left corner. A 200 by 100 slot anchored at its middle on (300, 400) starts at
    // (200, 350). The rotation is not taken into account.
    return {m_pet->getSlotWorldPosition(wetSlot()) - Vec2{anchor.x * size.width, anchor.y * size.height}, size};
}

void Game03_06::updateTipArrowPos() {
    m_targets.front().holder->setPositionWorld(m_pet->getSlotWorldPosition(wetSlot()) + kArrowOffset);
}

void Game03_06::showArrow() {
    beginTip(m_targets);
}

void Game03_06::startTool(const Touch& /*touch*/) {
    m_air->resetSystem();
    ocUpdateCleanWater(true);

    // stopTool only fades the motor to silence, so an earlier sound may still be playing.
    sound().stopSound(P006Sound::kBlower);
    // Begins silent, so that the fade has something to raise.
    AudioEngine::instance().setVolume(sound().playSound(P006Sound::kBlower), 0.f);
    Common::sound.setVolumeFadeTo(P006Sound::kBlower, kMotorFadeSeconds, 1.f);
}

void Game03_06::stopTool() {
    m_air->stopSystem();
    ocUpdateCleanWater(false);
    Common::sound.setVolumeFadeTo(P006Sound::kBlower, kMotorFadeSeconds, 0.f);
}

void Game03_06::ocUpdateCleanWater(bool on) {
    if (on) {
        schedule(kDryTimer, 0.f, [this](float) { updateCleanWater(); });
    } else {
        unschedule(kDryTimer);
    }
}

void Game03_06::updateCleanWater() {
    const bool onCoat = m_tool.getCollisionRect().intersects(getWetArea());
    // One unit of opacity per frame on the coat: from 255 that takes 255 frames, a little over
    // four seconds at 60 frames a second. The limit at 0 keeps the cast to a byte from wrapping
    // round.
    const int wetness = std::max(m_pet->getSlotOpacity(wetSlot()) - (onCoat ? 1 : 0), 0);
    m_pet->setSlotOpacity(wetSlot(), static_cast<std::uint8_t>(wetness));
    if (onCoat) {
        petSmile(true);
    }
    reportWork(onCoat);
    if (wetness == 0) {
        finishWork();
        sound().stopSound(P006Sound::kBlower);
    }
}

} // namespace ravok
