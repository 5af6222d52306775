/*
 * Shows a room game's sprite tidy or in a mess, taking the picture from the trigger manager of its
 * game, and starts or ends the throbbing.
 */
#include "salon/main/trigger_sprite.h"

#include "platform/action/actions.h"
#include "salon/state/room_game_triggers.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kThrobStepSeconds = 0.5f;
constexpr float kThrobDepth = 0.05f;

} // namespace

void TriggerSprite::loadSpriteTexture(bool normal) const {
    m_sprite->loadSpriteTexture(m_gameNumber == GameNumber::DressingTable
                                    ? P14TriggerManager::getTriggerNodeFile(m_tag, normal)
                                    : P15TriggerManager::getTriggerNodeFile(m_tag, normal),
                                false);
    // Done in both cases, so repeated calls do not pile up endless throbs. A throb may stop
    // anywhere from 0.95 to 1.05, hence the scale set below.
    m_sprite->stopAllActions();
    if (normal) {
        m_sprite->setScale(1.f);
        return;
    }
    const auto step = [](float scale) { return scaleTo(kThrobStepSeconds, scale); };
    m_sprite->runAction(
        repeatForever(sequence(step(1.f + kThrobDepth), step(1.f), step(1.f - kThrobDepth), step(1.f))));
}

} // namespace ravok
