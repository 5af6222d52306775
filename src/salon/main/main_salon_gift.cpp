// A new level: the gift box jumps out of the bar and opens, and what was in it flies to its places in the room.

#include "framework/nodes/mf_get.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "platform/action/actions.h"
#include "platform/scene/progress_timer.h"
#include "salon/main/decorate_manager.h"
#include "salon/main/game_layer.h"
#include "salon/main/main_salon.h"
#include "salon/main/p032_sound.h"
#include "salon/main/salon_touch.h"
#include "shell/analytics/umeng_message.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

/// From the centre of the screen.
constexpr Vec2 kBoxLandingOffset{0.f, -50.f};
// Jump and growth share this time, so the box reaches its full size as it lands.
constexpr float kBoxJumpSeconds = 1.f;
constexpr float kBoxJumpHeight = 100.f;
constexpr float kBoxScale = 1.5f;
constexpr float kBoxPauseSeconds = 0.2f;
/// How far the confetti lies above the pop-up.
constexpr int kConfettiLiftZ = 10;

constexpr float kPopOvershoot = 1.1f;
constexpr float kPopGrowSeconds = 0.15f;
constexpr float kPopSettleSeconds = 0.05f;

constexpr float kIconFlightSeconds = 1.5f;
constexpr float kIconSpacingSeconds = 0.1f;
constexpr int kSparkleZ = 999;

} // namespace

void P032::initGift() {
    m_giftBox = getSceneLayout()->getSubSkeleton("giftBox");
    if (m_giftBox) {
        m_giftBox->setVisible(false);
        m_giftBox->setEnabled(false, true);
        m_giftBox->playAnimation("aniIdle", true);
    }

    m_giftPop = MFGet::kz_layer("giftPop", m_uiLayer);
    if (!m_giftPop) {
        // Icon and button stay null here, and canShowGift then sends the decorations to their
        // places without a show.
        return;
    }
    m_giftPop->setPositionWorld(getVisibleRect().centre());
    m_giftPop->setVisible(false);
    // onGiftComplete grows the pop-up from this zero scale.
    m_giftPop->setScale(0.f);
    m_giftIcon = MFGet::kz_sprite("icon", m_giftPop);
    m_giftButton = MFGet::kz_sprite("OK", m_giftPop);
    if (m_giftButton) {
        // Stays off until the pop-up has settled at full size.
        m_giftButton->setEnabled(false, false);
        listenForTouches(*m_giftButton, TouchFlow::Swallow,
                         {[this](Node*, KZTouchEvent*) { return onGiftButtonTouchAble(); },
                          [this](Node*, KZTouchEvent* event) { onGiftButtonTouchEnd(event->isClick()); }});
    }
}

bool P032::canShowGift() const {
    // The pop-up needs no check of its own, as its icon and button are looked up inside it.
    return m_progressTimer && m_giftBox && m_giftIcon && m_giftButton;
}

void P032::doProgressIncreaseFinish(bool levelRose) {
    if (!levelRose) {
        // Without a new level there is no gift to wait for, so the welcome's gift half is done.
        m_loadGiftFinish = true;
        return;
    }
    if (m_decorations->isMaxLevel()) {
        Singleton<UmengMessage>::getInstance()->defaultDecoAllTrigger();
    }
    if (!canShowGift()) {
        // With a part of the show lacking, flyIconTo refuses each decoration and it is applied at
        // once, which also sets the flag that the welcome waits for.
        updateGiftAction();
        return;
    }

    m_giftBox->update(0.f);
    // The box keeps its place on the screen but now belongs to the UI layer, so the landing point
    // below is converted to that layer's space and the z-order is set against the bar's.
    MFNode::change_parent_without_move(m_giftBox, m_uiLayer);
    m_giftBox->setLocalZOrder(m_bar->getLocalZOrder() + 1);
    m_giftBox->setVisible(true);
    // Hidden while the box is out of the bar; onGiftComplete shows it again.
    m_progressTimer->setVisible(false);

    const Vec2 target = m_uiLayer->convertToNodeSpace(getVisibleRect().centre() + kBoxLandingOffset);
    // The box jumps and grows for 1 second and rests for 0.2, so it opens 1.2 seconds after it set
    // off.
    m_giftBox->runAction(sequence(
        spawn(easeCubicOut(jumpTo(kBoxJumpSeconds, target, kBoxJumpHeight, 1)), scaleTo(kBoxJumpSeconds, kBoxScale)),
        delay(kBoxPauseSeconds), call([this] { openGift(); })));
    P032Sound::play(UtilSound::m_commonMove);
}

void P032::openGift() {
    P032Sound::play(UtilSound::m_common001);
    if (m_giftBox->playAnimation("aniOpening")) {
        m_giftBox->setCompleteListener([this](int, int) { onGiftComplete(); });
    } else {
        // An animation that does not start would never report its end, so the next step is taken
        // directly.
        onGiftComplete();
    }
}

void P032::onGiftComplete() {
    // The confetti takes its place from the box and lies 10 above the pop-up, so it covers the
    // pop-up as that grows.
    MFParticle::add_by_node("particles/giftboom.plist", m_giftBox, m_giftPop->getLocalZOrder() + kConfettiLiftZ);
    m_giftBox->setVisible(false);
    m_progressTimer->setVisible(true);

    m_giftIcon->loadSpriteTexture(m_decorations->getIconFile(), false);
    m_giftPop->setVisible(true);
    // Grows to 1.1 in 0.15 seconds and settles to 1 in 0.05; the button works only after that.
    m_giftPop->runAction(sequence(scaleTo(kPopGrowSeconds, kPopOvershoot), scaleTo(kPopSettleSeconds, 1.f),
                                  call([this] { m_giftButton->setEnabled(true, false); })));
    closePopupMenu();
    for (const char* key : {UtilSound::m_commonPopup, UtilSound::m_common002, P032Sound::kTipGainGift}) {
        P032Sound::play(key);
    }
}

bool P032::onGiftButtonTouchAble() {
    showPressed(*m_giftButton);
    Common::sound.play(P032Sound::kTap);
    return true;
}

void P032::onGiftButtonTouchEnd(bool isClick) {
    // The visibility check and the disabled button keep a second release from handing out the gift
    // again.
    if (isClick && m_giftPop->isVisible()) {
        m_giftButton->setEnabled(false, false);
        m_giftPop->setVisible(false);
        updateGiftAction();
    }
    showReleased(*m_giftButton);
}

void P032::updateGiftAction() {
    for (const LevelUpSprite& decoration : m_decorations->doLoadLevelUpSprite()) {
        // The count so far serves as this icon's place in the queue, so it is raised only after
        // the flight has been set up.
        if (flyIconTo(decoration, static_cast<float>(m_iconsInFlight) * kIconSpacingSeconds)) {
            ++m_iconsInFlight;
        } else {
            decoration.apply();
        }
    }
    // With no icon in the air the gift is finished now; otherwise the last landing sets the flag.
    m_loadGiftFinish = m_iconsInFlight == 0;
}

/// False when there is no picture to fly.
bool P032::flyIconTo(const LevelUpSprite& decoration, float delaySeconds) {
    KZSprite* icon = canShowGift() ? KZSprite::create(m_giftIcon->getSpriteFileName()) : nullptr;
    if (!icon) {
        return false;
    }
    m_gameLayer->addGiftIconScroll(icon, getVisibleRect().centre());
    // The room scrolls after the first.
    m_gameLayer->startMoveGift(*icon);
    // The decoration is captured by value because the flight outlasts the loop that passed it in.
    // The icon is still there when this runs, as removeSelf comes after it.
    const auto land = [this, icon, decoration] {
        m_gameLayer->releaseMoveGift(*icon);
        iconMoveToDecorateEnd(decoration);
    };
    // The target is a point in the coordinates of the decoration's parent, while the sparkle on
    // landing takes a world position.
    icon->runAction(sequence(delay(delaySeconds),
                             easeCubicOut(moveTo(kIconFlightSeconds, decoration.sprite->getBoundingBox().centre())),
                             call(land), removeSelf()));
    return true;
}

void P032::iconMoveToDecorateEnd(const LevelUpSprite& decoration) {
    decoration.apply();
    m_gameLayer->addParticleInScroll("particles/appear.plist", decoration.sprite->getContentRectInWorld().centre(),
                                     kSparkleZ);
    Common::sound.play(UtilSound::m_commonSpeed1);
    // With three icons the count falls to 2, 1 and 0, and only the last landing finishes the gift.
    m_loadGiftFinish = --m_iconsInFlight == 0;
}

} // namespace ravok
