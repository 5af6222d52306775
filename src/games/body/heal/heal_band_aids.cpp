// The last phase: band-aids go on, and come off again.

#include <algorithm>
#include <utility>

#include "framework/nodes/mf_node.h"
#include "games/body/heal/heal_scene.h"
#include "games/common/fireworks.h"
#include "games/common/play_timeline.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "shell/common.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kSpaceAfterItems = 100.f;
constexpr float kRunThroughSeconds = 0.5f;
constexpr float kTouchedScale = 1.05f;
constexpr float kPutBackScale = 0.8f;
constexpr float kPutBackSeconds = 0.2f;
constexpr float kRefillSeconds = 0.3f;

constexpr int kLooseZ = 100;
constexpr int kOnWoundZ = 40;
constexpr float kSnapDistance = 30.f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kHoverSeconds = 0.5f;
constexpr float kStickSeconds = 0.5f;
constexpr float kStuckScale = 0.7f;
constexpr float kHealSeconds = 5.f;
// Three blinks a second: a sixth in and a sixth out.
constexpr float kBlinkSeconds = 1.f / 6.f;

} // namespace

// The bar

void P012::initBandAid() {
    m_bar->setScrollFirstLastSpace(0.f, kSpaceAfterItems);
    m_bar->setFirstPageLoaded(true);
    // The bar starts at its maximum position and, when it has come in, runs through its items to
    // the first page. They are armed for touches only from then on.
    m_bar->setPositionY(m_bar->getMaxPosition());
    Common::sound.play("common:UI2");
    const auto open = [this] {
        m_bar->runAction(easeSineOut(moveTo(kRunThroughSeconds, m_bar->getFirstPagePosition())));
        for (const KZScrollItem* item : m_bar->getItems()) {
            armBandAidItem(item->getContentBase());
        }
    };
    playTimeline(getSceneLayout(), "barIn", open, getEdgeOffset());
}

void P012::armBandAidItem(KZBase* content) {
    KZSprite* icon = MFGet::kz_sprite("icon", content->nodeInstance());
    const Node* grip = MFGet::node("offset", content->nodeInstance());
    if (!icon || !grip) {
        return;
    }
    // The way from the icon's position to the grip's: an icon at (50, 40) with its grip at (30,
    // 10) gives (-20, -30). Taking this off the finger's position later puts the grip, not the
    // icon's own point, under the finger.
    const BandAidItem item{content, icon, grip->getPosition() - icon->getPosition()};
    icon->saveCurrentScale();
    content->noClickMoveEffect();
    content->setCustomizeTouchRect(icon->getBoundingBox(), true);
    content->setOnTouchAble(
        [this, item](Node*, KZTouchEvent* event) { return onBandAidTouchAble(item, event->touch); });
    content->setOnWillMoveTo([this, item](Node*, KZTouchEvent* event) {
        onBandAidWillMoveTo(item, *event);
        return false;
    });
    content->setOnTouchEnded([this, item](Node*, KZTouchEvent*) { onBandAidTouchEnded(item); });
    content->setOnClick([this, item](Node*, KZTouchEvent*) { onBandAidClick(item); });
}

bool P012::onBandAidTouchAble(const BandAidItem& item, const Touch& touch) {
    // A paused scroll means that a band-aid is in hand or on its way back, so only one is dragged
    // at a time. The check for wounds matters to the handlers below, which pick one at random and
    // need a list that is not empty.
    if (m_uncoveredWounds.empty() || m_bar->isScrollPaused() || !m_bar->containsTouchLocation(touch)) {
        return false;
    }
    item.icon->runAction(scaleTo(kToFingerSeconds, item.icon->getSavedScale() * kTouchedScale), kToFingerTag);
    Common::sound.play("common:click");
    return true;
}

void P012::onBandAidClick(const BandAidItem& item) {
    Wound& wound = *Random::pick(m_uncoveredWounds);
    // Claimed before the flight, so that another band-aid cannot choose the same wound during the
    // second that flight and hover take.
    claimWound(wound, item);
    KZSprite* bandAid = takeBandAid(item);
    bandAid->runAction(sequence(moveTo(kFlightSeconds, MFNode::pos_to_other(wound.sprite, bandAid)),
                                delay(kHoverSeconds),
                                call([this, &wound, bandAid, item] { useBandAid(wound, bandAid, item); })));
}

void P012::onBandAidWillMoveTo(const BandAidItem& item, KZTouchEvent& event) {
    const Vec2 underFinger = getSceneLayout()->convertToNodeSpace(event.touch.location - item.gripOffset);
    if (!m_bar->isScrollPaused() && event.isDragOutLeft(20.f, 50.f, 10.f)) {
        // No longer a click, or letting go would also send a band-aid flying from
        // `onBandAidClick`.
        event.setIsClick(false);
        m_bar->pauseScroll();
        m_carriedBandAid = takeBandAid(item);
        m_carriedBandAid->runAction(moveTo(kToFingerSeconds, underFinger), kToFingerTag);
        showTipArrow(Random::pick(m_uncoveredWounds)->sprite);
        return;
    }
    if (!m_carriedBandAid) {
        return;
    }
    // The glide begun when the band-aid was pulled out would fight with the finger, so the next
    // move ends it.
    m_carriedBandAid->stopActionByTag(kToFingerTag);
    m_carriedBandAid->setPosition(underFinger);

    // The first wound on the list within 30 wins, even if another is nearer; at exactly 30 nothing
    // happens yet.
    const auto near = std::ranges::find_if(m_uncoveredWounds, [this](const Wound* wound) {
        return wound->sprite->getPositionWorld().distance(m_carriedBandAid->getPositionWorld()) < kSnapDistance;
    });
    if (near != m_uncoveredWounds.end()) {
        Wound& wound = **near;
        claimWound(wound, item);
        // The member is emptied before the touch is ended, so that `onBandAidTouchEnded` finds
        // nothing to put back.
        useBandAid(wound, std::exchange(m_carriedBandAid, nullptr), item);
        item.content->endThisTouch(event.touch);
        m_bar->cancelThisTouch(event.touch);
    }
}

void P012::onBandAidTouchEnded(const BandAidItem& item) {
    hideTipArrows();
    item.icon->stopActionByTag(kToFingerTag);
    item.icon->restoreSavedScale();
    // Not paused means that no band-aid was pulled out, and there is nothing more to undo.
    if (!m_bar->isScrollPaused()) {
        return;
    }
    if (KZSprite* unused = std::exchange(m_carriedBandAid, nullptr)) {
        unused->stopAllActions();
        unused->runAction(sequence(spawn(scaleTo(kToFingerSeconds, kPutBackScale),
                                         moveTo(kPutBackSeconds, MFNode::pos_to_other(item.icon, unused))),
                                   call([item] { item.icon->setOpacity(255); }), removeSelf()));
    }
    // The bar holds still for the 0.2 seconds that an unused band-aid needs to fly back, since its
    // goal was fixed from where the icon is now. This also runs after a band-aid was used, or the
    // bar would stay paused.
    runActionDelay(kPutBackSeconds, [this] {
        m_bar->resumeScroll();
        m_bar->updateScrollPosition(0.f, 0);
    });
}

KZSprite* P012::takeBandAid(const BandAidItem& item) {
    auto* bandAid = static_cast<KZSprite*>(item.icon->cloneToNode(getSceneLayout(), kLooseZ, false, false));
    bandAid->setName("bandAid");
    bandAid->setOpacity(255);
    item.icon->stopAllActions();
    // Made invisible, not removed: its place is where an unused band-aid returns and where
    // `useBandAid` fades in a new one.
    item.icon->setOpacity(0);
    return bandAid;
}

// On the wound

void P012::claimWound(Wound& wound, const BandAidItem& item) {
    item.content->setEnabled(false, false);
    // Only the pointer leaves the list; the wound itself must live on for the closures that hold
    // it by reference. The item stays disabled until `useBandAid` has made the band-aid stick.
    std::erase(m_uncoveredWounds, &wound);
    if (m_uncoveredWounds.empty()) {
        m_bar->setEnabled(false, false);
        playTimeline(getSceneLayout(), "barOut", {}, getEdgeOffset());
    }
}

void P012::useBandAid(Wound& wound, KZSprite* bandAid, const BandAidItem& item) {
    Common::sound.play("P012:woundplast");
    // Without this the band-aid, which becomes a child of the wound's sprite, would vanish along
    // with it.
    wound.sprite->setCascadeOpacityEnabled(false);
    wound.sprite->setOpacity(0);

    const auto stick = [this, &wound, bandAid, item] {
        moveToParent(bandAid, wound.sprite, kOnWoundZ);
        item.icon->runAction(fadeIn(kRefillSeconds));
        item.content->setEnabled(true, false);
        // The band-aid is offered for peeling only when the salve has taken its 5 seconds to fade.
        wound.salve->runAction(sequence(fadeOut(kHealSeconds), call([this, bandAid] { offerToPeel(bandAid); })));
    };
    bandAid->runAction(sequence(spawn(moveTo(kStickSeconds, MFNode::pos_to_other(wound.sprite, bandAid)),
                                      scaleTo(kStickSeconds, kStuckScale),
                                      rotateTo(kStickSeconds, static_cast<float>(Random::below(360)))),
                                call(stick)));
}

// Off again

void P012::offerToPeel(KZSprite* bandAid) {
    Common::sound.play("common:correct");
    playEffectOn(bandAid, "particles/change.plist");

    KZSprite* light = KZSprite::create("game/P012_heal/woundplast/wound_light.png");
    if (light) {
        light->setPosition(bandAid->getContentSize().centre());
        light->setOpacity(0);
        light->runAction(repeatForever(sequence(fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds))));
        bandAid->addChild(light, -1);
    }
    bandAid->setEnabled(true, false);
    bandAid->noClickMoveEffect();
    bandAid->setMoveAble(true);
    bandAid->setOnTouchAble([this, bandAid, light](Node*, KZTouchEvent* event) {
        onUsedBandAidTouchAble(bandAid, light, event->touch);
        // Landing the finger already does all the work, so the touch itself is declined.
        return false;
    });
}

void P012::onUsedBandAidTouchAble(KZSprite* bandAid, KZSprite* light, const Touch& touch) {
    // A touch while the bucket is busy is ignored, and the band-aid stays ready for another.
    if (m_bucketBusy) {
        return;
    }
    // Disabled at once, so that one band-aid is not thrown, and counted, twice.
    bandAid->setEnabled(false, false);
    Common::sound.play("P012:woundplast_drop");
    bandAid->runAction(moveTo(kToFingerSeconds, MFNode::touch_Pos(bandAid, touch)), kToFingerTag);
    bandAid->runAction(scaleTo(kToFingerSeconds, 1.f));
    bandAid->setLocalZOrder(bandAid->getLocalZOrder() + 1);
    if (light) {
        light->stopAllActions();
        light->runAction(fadeOut(kToFingerSeconds));
    }
    throwInBucket(bandAid, [this] {
        if (++m_bandAidsDone == kWoundCount) {
            completeBandAid();
        }
    });
}

void P012::completeBandAid() {
    Common::sound.play("common:complete_end");
    // The game is reported complete from the fireworks' callback, not as they start.
    playFireworks(*this, "particles/complete_end.plist", [this] { completGame(getGameNumber()); });
}

} // namespace ravok
