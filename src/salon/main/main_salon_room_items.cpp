// The two things in the salon that offer the room games, and are tidy again after them.

#include <algorithm>

#include "framework/nodes/mf_get.h"
#include "salon/main/game_layer.h"
#include "salon/main/main_salon.h"
#include "salon/main/salon_touch.h"
#include "salon/state/game_manager.h"
#include "shell/state/game_util.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kScreenCentre = 0.5f;
/// The child sees the mess once more before it turns tidy.
constexpr float kTidyDelaySeconds = 0.5f;
constexpr int kSparkleZ = 100;

} // namespace

// Only one game can be the last one, so at most one item is shown as just played. After CleanRoom,
// for example, the cleaning item uses its last tag and takes no taps, while the table uses its
// current tag and offers its game.
void P032::initTriggerGame() {
    GameManager& games = *GameManager::getInstance();
    const bool playedTable = games.getLastGameNumber() == GameNumber::DressingTable;
    const int tableTag = playedTable ? games.getP14LastTrigger() : games.getP14Trigger();
    addTriggerSprite(GameNumber::DressingTable, P14TriggerManager::getTriggerNodeName(tableTag), tableTag,
                     !playedTable);

    const bool playedCleaning = games.getLastGameNumber() == GameNumber::CleanRoom;
    const int cleaningTag = playedCleaning ? games.getP15LastTrigger() : games.getP15Trigger();
    addTriggerSprite(GameNumber::CleanRoom, P15TriggerManager::getTriggerNodeName(cleaningTag), cleaningTag,
                     !playedCleaning);
}

// With now set the item offers its game and listens for taps; without it, it only waits to be
// tidied by doTriggerEnterScrollAction.
void P032::addTriggerSprite(GameNumber game, const std::string& nodeName, int tag, bool now) {
    // A just played item is added whatever its tag, since it is there to be tidied and not to
    // offer anything.
    if (now && tag == RimGameTriggerRef::kNoOffer) {
        return;
    }
    KZSprite* sprite = MFGet::kz_sprite(nodeName, m_gameLayer->getScroll());
    if (!sprite) {
        return;
    }
    m_triggerSprites.emplace_back(*sprite, tag, game, now).loadSpriteTexture(false);
    if (now) {
        const auto onTriggetSpriteTouchEnd = [this, game](Node*, KZTouchEvent* event) {
            if (event->isClick() && getTouchOn()) {
                goToSelectGame(game, nullptr);
            }
        };
        listenForTouches(*sprite, TouchFlow::PassOn, {.touchAble = {}, .touchEnd = onTriggetSpriteTouchEnd});
    }
}

void P032::doTriggerEnterScrollAction(GameNumber game) {
    const auto played = std::ranges::find(m_triggerSprites, game, &TriggerSprite::getGameNumber);
    if (played == m_triggerSprites.end()) {
        // No tidy item, no heart, and so no point.
        m_pointOwed = false;
        finishWelcome();
        return;
    }
    // The callback keeps a copy of the item, so it does not depend on where m_triggerSprites
    // stores its elements by the time the scroll ends.
    m_gameLayer->nodeToScreenPosByLayerMove(*played->getSprite(), kScreenCentre,
                                            [this, item = *played] { triggerOnEnter(item); });
}

void P032::triggerOnEnter(const TriggerSprite& item) {
    // Raised on arrival, without waiting for the tidy delay or the heart. showPhoto and
    // photoMoveToEnterEnd raise the same flag.
    m_loadPhotFinish = true;
    runActionDelay(kTidyDelaySeconds, [this, item] { addTriggerParticle(item); });
}

void P032::addTriggerParticle(const TriggerSprite& item) {
    // Measured before the texture changes, so that the sparkle and the heart start from the same
    // point whatever the size of the tidy picture.
    const Vec2 world = item.getSprite()->getContentRectInWorld().centre();
    m_gameLayer->addParticleInScroll(GameUtil::getInstance()->m_particleCorrect03, world, kSparkleZ);
    item.loadSpriteTexture(true);
    addDecorateProgressParticle(world);
}

} // namespace ravok
