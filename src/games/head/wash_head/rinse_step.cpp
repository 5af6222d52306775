/*
 * Lets the child drag a shower over the foam until no bubble is left. Grabbing the shower head
 * turns on the water and its sound, and throttled move events pick the bubbles under the spray,
 * which shrink and are then counted. When the count reaches the number of targets, the shower
 * flies out and the step exits, while the pet's wet slots fade in. Those slots come from the
 * scene's list, which the towel step reads too.
 */
#include "games/head/wash_head/rinse_step.h"

#include "framework/nodes/mf_node.h"
#include "framework/pet/pet.h"
#include "platform/action/actions.h"
#include "platform/scene/particle_system.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr int kWaterZ = 10;
constexpr int kStarsZ = 100;

/// The bath game throttles its shower by the same key.
constexpr const char* kRinseThrottleKey = "Game06_02_clean_bubble";
constexpr std::int64_t kRinseIntervalMs = 200;
constexpr int kMostBubblesAtOnce = 3;
constexpr float kShrinkSeconds = 0.8f;
constexpr float kShrunkScale = 0.5f;
constexpr float kSoakSeconds = 0.5f;

constexpr const char* kWaterSound = "P001:waterJet";

} // namespace

bool P001S2::init(P001* scene, int stepTag) {
    if (!HeadStepOf::init(scene, stepTag)) {
        return false;
    }
    m_jet = DraggedTool(m_layout->getSubLayer("waterJet"), "pos");
    // The tool is tested before its part is looked up, so a missing layer makes init() fail
    // instead of being searched.
    m_showerHead = m_jet ? m_jet.part<KZSprite>("tool") : nullptr;
    return m_showerHead != nullptr;
}

void P001S2::stepEnter() {
    HeadStepOf::stepEnter();
    initTarget();
    initWaterJetParticle();
    bringIn(m_jet, "waterJetIn",
            {.touchAble = std::bind_front(&P001S2::onToolTouchAble, this),
             .willMoveTo = std::bind_front(&P001S2::onToolWillMoveTo, this),
             .moving = std::bind_front(&P001S2::onToolMoving, this),
             .touchEnded = std::bind_front(&P001S2::onToolTouchEnded, this)},
            m_edgeOffset);
}

void P001S2::initTarget() {
    std::vector<KZSprite*> bubbles;
    MFGet::child_vector("pos_", "bubble", m_layout, bubbles);
    m_targets.clear();
    for (KZSprite* bubble : bubbles) {
        Target& target = m_targets.emplace_back();
        target.bubble = bubble;
        target.createArrow(m_componentLayer2, bubble);
    }
}

void P001S2::beforeTipRefresh() {
    for (Target& target : m_targets) {
        target.needsTip = !target.hit;
    }
}

// The water

void P001S2::initWaterJetParticle() {
    ParticleSystem* water = ParticleSystem::create("particles/waterJet.plist");
    if (!water) {
        return;
    }
    m_jet.node()->addChild(water, kWaterZ);
    // The water is a child of the tool and so moves with it; the shot point is converted from
    // world to tool coordinates for that reason.
    water->setPosition(m_jet.node()->convertToNodeSpace(m_jet.getShotPoint()));
    m_water = water;
    waterJetParIdle();
}

void P001S2::waterJetParDoing() {
    if (m_water) {
        m_water->setVisible(true);
        m_water->resetSystem();
    }
    Common::sound.play(kWaterSound);
}

void P001S2::waterJetParIdle() {
    // The particles may have failed to load or been removed already, and the sound must still
    // stop.
    if (m_water) {
        m_water->stopSystem();
        m_water->setVisible(false);
    }
    Common::sound.stop(kWaterSound);
}

// The shower in the child's hand

bool P001S2::onToolTouchAble(Node* /*node*/, KZTouchEvent* event) {
    // The layer also spans the hose and the reach of the water.
    if (!m_showerHead->getContentRectInWorld().contains(event->touch.location)) {
        return false;
    }
    beginTip(m_targets);
    m_jet.grab(event->touch);
    waterJetParDoing();
    return true;
}

bool P001S2::onToolWillMoveTo(Node* /*node*/, KZTouchEvent* /*event*/) {
    // A throttled move still returns true, as a full pass does; it merely skips the bubbles.
    if (!KZUtils::canClick(kRinseThrottleKey, kRinseIntervalMs)) {
        return true;
    }
    const Rect spray = m_jet.getCollisionRect();
    int hitsLeft = KZUtils::randomInt(kMostBubblesAtOnce) + 1;
    for (Target& target : m_targets) {
        // The budget goes to bubbles in list order. If five lie under the spray and hitsLeft is 2,
        // the first two are rinsed and the other three wait for a later pass.
        if (hitsLeft > 0 && !target.hit && spray.contains(target.bubble->getPositionWorld())) {
            rinse(target);
            --hitsLeft;
        }
    }
    return true;
}

void P001S2::onToolMoving(Node* node, KZTouchEvent* event) {
    // It only sprays leftwards, so it stays in the right half of the screen.
    if (const Vec2 centre = getVisibleCentre(); event->touch.location.x <= centre.x) {
        // Only x is overridden. The grip offset is subtracted so that the gripped point, not the
        // node's own origin, stops at the centre line.
        node->setPositionX(MFNode::world_to_node(node, centre - m_jet.getGripOffset()).x);
    }
}

void P001S2::onToolTouchEnded(Node* /*node*/, KZTouchEvent* /*event*/) {
    dropTip();
    waterJetParIdle();
    m_jet.putBack();
}

void P001S2::rinse(Target& target) {
    dropTip();
    m_pet->closeEye();
    // Marked at once, while the shrinking takes 0.8 seconds, so later passes can't rinse and count
    // the same bubble again.
    target.hit = true;
    target.bubble->runAction(sequence(scaleTo(kShrinkSeconds, kShrunkScale), hide(), call([this] {
                                          ++m_removedBubbles;
                                          endHandle();
                                      })));
}

void P001S2::endHandle() {
    // This counts finished shrinks, not hits, so the last bubble is gone from view before the
    // targets are torn down.
    if (m_removedBubbles < m_targets.size()) {
        return;
    }
    m_pet->openEye(true);
    m_jet.disable();
    for (const Target& target : m_targets) {
        removeArrow(target);
        target.bubble->removeFromParent();
    }
    m_targets.clear();
    // The finger may still be holding the shower at this point, so the water is stopped here as
    // well as on release.
    waterJetParIdle();
    m_jet.flyOut(DraggedTool::Exit::Horizontal, [this] {
        if (m_water) {
            m_water->removeFromParent();
        }
        stepExit(true);
    });
    celebrate("particles/complete_step.plist", "common:complete_step", kStarsZ);
    initSlotWater();
}

void P001S2::initSlotWater() {
    for (const std::string& slot : m_scene->getWetSlots()) {
        m_pet->setSlotTexture(slot, GameUtil::getInstance()->getPetSlotFile(slot, m_pet->getPetTag()));
        // Made transparent before the fade starts, so the wet fur soaks in gradually instead of
        // appearing at full strength.
        m_pet->setSlotOpacity(slot, 0);
        m_pet->slotFadeIn(slot, kSoakSeconds);
    }
}

} // namespace ravok
