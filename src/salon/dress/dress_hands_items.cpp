// Taking an item from the open panel: a tap sends a copy to the next place in turn, a drag to wherever it is dropped.

#include "salon/dress/dress_hands.h"

#include <algorithm>

#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kDropSeconds = 0.2f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kRefillSeconds = 0.3f;
constexpr int kTattooScatter = 20;

/// How the items of a category behave in the hand.
struct Handling {
    // Factor on the icon's saved scale while it is dragged.
    float growth;
    float lift; ///< Above the finger.
    // Scale the copy shrinks or grows to once it is put on.
    float wornScale;
};
/// Stickers are drawn at twice their size on a nail, so that they are sharp in the panel.
constexpr Handling kStickerHandling{1.5f, 30.f, 0.5f};
constexpr Handling kOtherHandling{2.f, 20.f, 1.f};

// How near its place an item must be let go.
constexpr float kStickerReach = 60.f;
constexpr float kBangleReach = 120.f;

const Handling& handlingOf(P023::Category category) {
    return category == P023::Category::Stickers ? kStickerHandling : kOtherHandling;
}

} // namespace

void P023::initItem(KZSprite* icon) {
    icon->noClickMoveEffect();
    icon->setTouchSwallowsTouches(false);
    // The saved scale and position are what the icon returns to after a press or a drag.
    icon->saveCurrentProperties();
    icon->setOnTouchAble([this, icon](Node*, KZTouchEvent* event) { return onScrollItemTouchAble(icon, *event); });
    icon->setOnWillMoveTo([this, icon](Node*, KZTouchEvent* event) { return onScrollItemWillMoveTo(icon, *event); });
    icon->setOnTouchEnded([this, icon](Node*, KZTouchEvent* event) { onScrollItemTouchEnded(icon, *event); });
    icon->setOnClick([this, icon](Node*, KZTouchEvent*) { onScrollItemClick(icon); });
}

bool P023::onScrollItemTouchAble(KZSprite* icon, const KZTouchEvent& event) {
    if (m_busy || !m_openType) {
        return false;
    }
    const KZScrollLayer* bar = m_openType->panel.getBar();
    // The bar is paused for as long as an item is carried, so a second item cannot be picked up.
    // The location test turns away icons that have scrolled out of the bar.
    if (bar->isScrollPaused() || !bar->containsTouchLocation(event.touch)) {
        return false;
    }
    icon->runAction(scaleTo(kPressSeconds, icon->getSavedScale() * kPressedScale));
    Common::sound.play("common:click");
    return true;
}

bool P023::onScrollItemWillMoveTo(KZSprite* icon, KZTouchEvent& event) {
    // Once something is carried, the icon follows the finger as usual. The move that starts the
    // drag returns false, because the action below brings the icon to the finger itself.
    if (m_carried) {
        return true;
    }
    if (m_busy || !m_openType || !event.isDragOutLeft(20.f, 50.f, 10.f)) {
        return false;
    }
    // Otherwise letting go could also count as a tap and send off a second copy.
    event.setIsClick(false);
    m_openType->panel.getBar()->pauseScroll();

    const Handling& handling = handlingOf(m_openType->category);
    const Vec2 inHand = icon->getParent()->convertToNodeSpace(event.touch.location) + Vec2{0.f, handling.lift};
    // Ends the press animation and a refill fade that may still be running; the opacity is then
    // set to full because that fade may have been cut short.
    icon->stopAllActions();
    icon->runAction(
        spawn(scaleTo(kPressSeconds, icon->getSavedScale() * handling.growth), moveTo(kPressSeconds, inHand)));
    icon->setOpacity(255);
    m_carried = cloneItem(icon);
    // The icon stays in the panel and keeps receiving the touch, hidden, while the copy on the
    // layout shows where it is.
    m_carried->followNode(icon, {}, true, true);
    icon->setVisible(false);
    showTip();
    return false;
}

void P023::onScrollItemTouchEnded(KZSprite* icon, const KZTouchEvent& event) {
    // Nothing was pulled out, so this was a tap or a scroll and only the press effect has to be
    // undone.
    if (!m_carried) {
        icon->restoreSavedScale(kPressSeconds);
        return;
    }
    KZScrollLayer* bar = m_openType->panel.getBar();
    hideTipArrows();
    icon->stopAllActions();
    icon->restoreSavedScale(kPressSeconds);
    if (checkRightPostion(m_carried)) {
        // The copy now belongs to the paw. Letting go of it here keeps onHome from removing it as
        // refused.
        m_carried = nullptr;
        bar->cancelThisTouch(event.touch);
        icon->setOpacity(0);
        // The delay equals the icon's way home of 0.2 s, so it fades in at its place in the panel
        // and not on the way.
        icon->runAction(sequence(delay(kDropSeconds), fadeIn(kRefillSeconds)));
    }
    m_busy = true;
    const auto onHome = [this, icon, bar] {
        // Still set only if the item was not accepted.
        if (KZSprite* refused = std::exchange(m_carried, nullptr)) {
            refused->removeFromParent();
        }
        icon->setVisible(true);
        bar->resumeScroll();
        bar->updateScrollPosition(0.f, 0);
        m_busy = false;
    };
    icon->runAction(sequence(moveTo(kDropSeconds, icon->getSavedPosition()), call(onHome)));
}

void P023::onScrollItemClick(KZSprite* icon) {
    if (!m_openType) {
        return;
    }
    KZSprite* clone = cloneItem(icon);
    // Goes to the worn scale that cloneItem stored, not to the icon's own.
    clone->restoreSavedScale(kFlightSeconds);
    switch (m_openType->category) {
    case Category::Stickers:
        putOn(clone, nextNail(), kFlightSeconds);
        break;
    case Category::Bangles:
        // 1 - 0 is 1 and 1 - 1 is 0, so tapped bangles go to the two paws by turns.
        putOn(clone, m_wrists[std::exchange(m_nextBanglePaw, 1 - m_nextBanglePaw)], kFlightSeconds);
        break;
    case Category::Tattoos: {
        const std::size_t paw = std::exchange(m_nextTattooPaw, 1 - m_nextTattooPaw);
        const auto scatter = [] { return static_cast<float>(Random::between(-kTattooScatter, kTattooScatter)); };
        // Up to 20 points either way on both axes, so that repeated taps do not pile tattoos up on
        // one spot. The target is fixed before take-off, and the sparkle uses the same point.
        const Vec2 target = tattooSpot(paw) + Vec2{scatter(), scatter()};
        const auto onLanded = [this, paw, clone, target] {
            sparkleAt(target);
            downTatto(paw, clone);
        };
        clone->runAction(
            sequence(moveTo(kFlightSeconds, getSceneLayout()->convertToNodeSpace(target)), call(onLanded)));
        break;
    }
    }
    // The icon stays disabled for 0.3 s of flight and 0.3 s of fading in, so it can be tapped
    // again after 0.6 s.
    icon->setEnabled(false, true);
    icon->setOpacity(0);
    icon->runAction(
        sequence(delay(kFlightSeconds), fadeIn(kRefillSeconds), call([icon] { icon->setEnabled(true, true); })));
}

KZSprite* P023::cloneItem(KZSprite* icon) {
    auto* clone = static_cast<KZSprite*>(icon->cloneToNode(getSceneLayout(), kFlyingItemZ, false, false));
    const float scale = handlingOf(m_openType->category).wornScale;
    clone->setOpacity(255);
    // Overwrites the scale copied from the icon, so a later restoreSavedScale ends at the worn
    // size: 0.5 for a sticker, 1 for the others. A panel must be open, since its category decides
    // this.
    clone->setSavedScaleX(scale);
    clone->setSavedScaleY(scale);
    return clone;
}

void P023::showTip() {
    const auto paw = static_cast<std::size_t>(Random::below(2));
    switch (m_openType->category) {
    case Category::Stickers: {
        std::vector<Place> nails = m_nails;
        // Taken nails are dropped from the local list only while a free one remains, so the pick
        // below does not face an empty list.
        if (!std::ranges::all_of(nails, &Place::isTaken)) {
            std::erase_if(nails, [](const Place& nail) { return nail.isTaken; });
        }
        return showTipArrow(Random::pick(nails).worldPosition());
    }
    case Category::Bangles:
        return showTipArrow(m_wrists[paw].worldPosition());
    case Category::Tattoos:
        return showTipArrow(tattooSpot(paw));
    }
}

bool P023::checkRightPostion(KZSprite* clone) {
    const Vec2 position = clone->getPositionWorld();
    const auto dropOnto = [&](auto& places, Vec2 point, float reach) {
        // Finds the first place in list order that is nearer than the reach, taken or not; a new
        // item there replaces the old picture.
        const auto place = std::ranges::find_if(
            places, [&](const Place& candidate) { return candidate.worldPosition().distance(point) < reach; });
        if (place != places.end()) {
            putOn(clone, *place, kDropSeconds);
        }
        return place != places.end();
    };
    bool isAccepted = false;
    switch (m_openType->category) {
    case Category::Stickers:
        isAccepted = dropOnto(m_nails, position, kStickerReach);
        break;
    case Category::Bangles:
        // The copy floats 20 points above the finger, so the lift is taken off again: a copy at
        // height 320 is measured from 300.
        isAccepted = dropOnto(m_wrists, position - Vec2{0.f, kOtherHandling.lift}, kBangleReach);
        break;
    case Category::Tattoos:
        // The tattoo is moved to the paw's layer inside this call; the sparkle uses the position
        // read before that.
        if ((isAccepted = dropTattoo(clone))) {
            sparkleAt(position);
        }
        break;
    }
    if (isAccepted) {
        // Runs beside the flight of putOn and lasts the same 0.2 s, so the item reaches its worn
        // size as it lands.
        clone->restoreSavedScale(kDropSeconds);
    }
    return isAccepted;
}

} // namespace ravok
