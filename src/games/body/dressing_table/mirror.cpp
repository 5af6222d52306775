// The second phase of the dressing table: the rag wipes the smudges off the mirror.

#include "games/body/dressing_table/dressing_table_scene.h"
#include "games/common/fireworks.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/sprites/kz_sprite.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kBlotCount = 3;
// A blot that starts at 255 goes through 230, 205, 180, 155, 130, 105 and 80 to 55, the first
// value not above kCleanOpacity, so it takes eight wipes.
constexpr int kOpacityPerWipe = 25;
constexpr float kWipeSeconds = 0.1f;
/// A blot this faint is as good as gone.
constexpr float kCleanOpacity = 76.5f;
constexpr float kVanishSeconds = 0.3f;

constexpr int kUsedRagZ = 30;
constexpr float kSoilSeconds = 0.5f;

} // namespace

// Blots that the layout lacks are skipped. With none at all the phase completes at once, and the
// rag is never armed here.
void P014::initRag() {
    for (int number = 1; number <= kBlotCount; ++number) {
        if (KZSprite* blot = MFGet::child<KZSprite>(strFormat("blot_%02d", number), "blotMirLayer", getSceneLayout())) {
            m_blots.push_back(blot);
        }
    }
    if (m_blots.empty()) {
        completeRag();
        return;
    }
    m_rag.arm({.touchAble = [this](Node*, KZTouchEvent* event) { return onRagTouchAble(event->touch); },
               .moving = [this](Node*, KZTouchEvent*) { onRagMoving(); },
               .touchEnded = [this](Node*, KZTouchEvent*) { onRagTouchEnded(); }});

    // The soiled picture lies invisible over the rag until onBlotWiped fades it in. The game also
    // works without it.
    m_usedRag = KZSprite::create("game/P014_arrange/mirror/rag_used.png");
    if (m_usedRag) {
        m_usedRag->setPosition(m_rag.node()->getContentSize().centre());
        m_usedRag->setOpacity(0);
        m_rag.node()->addChild(m_usedRag, kUsedRagZ, "usedRag");
    }
    playShakeTip(m_rag.node());
}

bool P014::onRagTouchAble(const Touch& touch) {
    m_rag.grab(touch);
    stopShakeTip(m_rag.node());
    hideTipArrows();
    // The pick needs a blot in the list; initRag arms the rag only when there is one.
    showTipArrow(Random::pick(m_blots));
    return true;
}

// Works on one blot at a time, the first in list order that the rag overlaps. While that one is
// fading, a second blot under the rag is not touched.
void P014::onRagMoving() {
    const Rect wiped = m_rag.getCollisionRect();
    const auto found = std::ranges::find_if(
        m_blots, [&wiped](const KZSprite* blot) { return blot->getContentRectInWorld().intersects(wiped); });
    if (found == m_blots.end()) {
        return;
    }
    Common::sound.play("P014:wipe");
    hideTipArrows();
    // Restarting the fade with every step of the finger would never let it get anywhere.
    if (KZSprite* blot = *found; blot->getNumberOfRunningActions() == 0) {
        // The lower bound keeps the narrowing to eight bits from wrapping round: 20 - 25 gives 0
        // and not 251.
        const auto opacity = static_cast<std::uint8_t>(std::max(blot->getOpacity() - kOpacityPerWipe, 0));
        blot->runAction(sequence(fadeTo(kWipeSeconds, opacity), call([this, blot] { onBlotWiped(blot); })));
    }
}

void P014::onBlotWiped(KZSprite* blot) {
    if (m_usedRag) {
        // The blot being wiped is still in the list and counts as begun. With three blots left
        // this gives 1 and an opacity of 85, with two left 170, with one left 255.
        const int blotsBegun = std::min(kBlotCount + 1 - static_cast<int>(m_blots.size()), kBlotCount);
        m_usedRag->stopAllActions();
        m_usedRag->runAction(fadeTo(kSoilSeconds, static_cast<std::uint8_t>(255 * blotsBegun / kBlotCount)));
    }
    // A blot that still shows stays in the list, so the next wipe goes on from its present
    // opacity.
    if (blot->getOpacity() > kCleanOpacity) {
        return;
    }
    blot->runAction(fadeOut(kVanishSeconds));
    Common::sound.play("common:correct");
    blot->setCascadeOpacityEnabled(false); // The sparkle outlasts the blot.
    KZUtils::playParticle("particles/change.plist", blot, 0, true, true);
    // Taken out before its fade ends, so the rag no longer finds it and no arrow points at it.
    std::erase(m_blots, blot);

    if (!m_blots.empty()) {
        if (!hasTipArrows()) {
            showTipArrow(Random::pick(m_blots));
        }
        return;
    }
    m_rag.dartOff(getVisibleRect());
    completeRag();
}

void P014::onRagTouchEnded() {
    m_rag.putBack();
    stopShakeTip(m_rag.node()); // A quick tap ends before the rag has straightened.
    hideTipArrows();
}

// Also reached straight from initRag when there are no blots. The powder box is set up only in the
// callback of the fireworks.
void P014::completeRag() {
    hideTipArrows();
    Common::sound.play("common:complete_step");
    playFireworks(
        *this, GameUtil::getInstance()->m_particleChange01, [this] { initPowderBox(); }, std::nullopt);
}

} // namespace ravok
