// The second phase: salve goes on the wounds.

#include <algorithm>

#include "games/body/heal/heal_scene.h"
#include "games/common/play_timeline.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

// Each layer has its own picture, so this count has to match the files salve_01 to salve_03.
constexpr int kSalveLayers = 3;

} // namespace

void P012::initSalve() {
    Common::sound.play("common:move");
    playTimeline(
        getSceneLayout(), "toolIn", [this] { armSalve(); }, getEdgeOffset());
}

void P012::armSalve() {
    m_salve.arm({.touchAble = std::bind_front(&P012::onSalveTouchAble, this),
                 .moving = std::bind_front(&P012::onSalveMoving, this),
                 .touchEnded = std::bind_front(&P012::onSalveTouchEnded, this)});
    playShakeTip(m_salve.node());

    // A copy, because wounds leave this list one by one as they are finished, while
    // m_uncoveredWounds has to stay whole for the band-aids that follow.
    m_salveWounds = m_uncoveredWounds;
    for (Wound* wound : m_salveWounds) {
        wound->salve = KZSprite::create();
        wound->salve->setPosition(wound->sprite->getContentSize().centre());
        wound->sprite->addChild(wound->salve, 0, "salve");
    }
}

bool P012::onSalveTouchAble(Node* node, KZTouchEvent* event) {
    m_salveInHand = true;
    stopActionByTag(kIdleHintTag);
    m_salve.grab(event->touch, {});
    stopShakeTip(node);
    tipSalveWound();
    return true;
}

void P012::onSalveMoving(Node* /*node*/, KZTouchEvent* /*event*/) {
    const auto underNozzle = std::ranges::find_if(m_salveWounds, [nozzle = m_salve.getShotPoint()](const Wound* wound) {
        return wound->sprite->getContentRectInWorld().contains(nozzle);
    });
    // Null when the nozzle is over no unfinished wound, and addSalve then does nothing.
    m_currentSalveWound = underNozzle == m_salveWounds.end() ? nullptr : *underNozzle;
    addSalve();
}

void P012::onSalveTouchEnded(Node* node, KZTouchEvent* /*event*/) {
    m_salveInHand = false;
    m_currentSalveWound = nullptr;
    stopActionByTag(kArrowHintTag);
    hideTipArrows();
    hintLater(kIdleHintTag, kLaterHintSeconds, [node] { playShakeTip(node); });
    m_salve.putBack();
    stopShakeTip(node); // After a quick tap it is not yet upright.
}

void P012::addSalve() {
    Wound* wound = m_currentSalveWound;
    // Moves keep arriving while a layer fades in. Without the second test each of them would add a
    // layer and run the count past kSalveLayers.
    if (!wound || wound->isBeingSalved) {
        return;
    }
    hideTipArrows();
    wound->isBeingSalved = true;
    Common::sound.play("P012:salve");
    playEffectOn(wound->sprite, "particles/drug.plist");
    crossFade(*wound->salve, strFormat("game/P012_heal/salve/salve_%02d.png", ++wound->salveLayers));
    // The wait runs on the salve sprite and not on the tool, so a layer that has begun is still
    // counted when the finger lifts.
    wound->salve->runActionDelay(kCrossFadeSeconds, [this, wound] { onSalveLayerAdded(*wound); });
}

void P012::onSalveLayerAdded(Wound& wound) {
    wound.isBeingSalved = false;
    // The third layer takes the wound off the list, so the nozzle no longer finds it. Four wounds
    // with three layers each make twelve passes through here before the list is empty.
    if (wound.salveLayers == kSalveLayers) {
        std::erase(m_salveWounds, &wound);
        if (m_currentSalveWound == &wound) {
            m_currentSalveWound = nullptr;
        }
    }
    if (m_salveWounds.empty()) {
        putSalveAway();
        initBandAid();
        return;
    }
    // Keeps the salve coming while the tool is held still over a wound, when no move event would
    // call addSalve.
    if (m_currentSalveWound == &wound) {
        addSalve();
    }
    if (m_salveInHand) {
        hintLater(kArrowHintTag, kFirstHintSeconds, [this] { tipSalveWound(); });
    }
}

void P012::putSalveAway() {
    m_salveInHand = false;
    stopActionByTag(kIdleHintTag);
    hideTipArrows();
    m_salve.dartOff(getVisibleRect());
    Common::sound.play("common:movein");
}

void P012::tipSalveWound() {
    // No arrow while a layer is fading in; onSalveLayerAdded asks for the hint again afterwards.
    if (m_salveInHand && !hasTipArrows() && std::ranges::none_of(m_salveWounds, &Wound::isBeingSalved)) {
        showTipArrow(Random::pick(m_salveWounds)->sprite);
    }
}

} // namespace ravok
