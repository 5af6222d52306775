/*
 * Runs the game in which the child drags a shower over the pet and the bubbles shrink away.
 * Entering the step shows the bubbles at full size together with the wet coat; a touch on the
 * handle starts the water, and dragging moves the jet and rinses at intervals. m_bubbles holds the
 * ones not yet rinsed and decides the end: moveTool calls finishWork once it is empty. stepExit
 * takes the bubbles and the tool off the layout and clears the pointers into them.
 */
#include "games/body/bath/shower_game.h"

#include "framework/nodes/mf_node.h"
#include "games/body/sound/p006_sound.h"
#include "platform/action/actions.h"
#include "platform/scene/particle_system.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// The jet would clear the whole pet in a few frames; a couple of bubbles at a time keeps it a game.
constexpr int kRinseIntervalMs = 200;
constexpr int kBubblesPerRinse = 2;
constexpr float kShrinkSeconds = 0.8f;

constexpr float kFingerPauseSeconds = 0.3f;
constexpr float kFingerOutSeconds = 1.f;
constexpr float kFingerBackSeconds = 0.5f;

} // namespace

bool Game02_06::init(BodyGame* scene, int tag) {
    if (!ToolStep::init(scene, tag)) {
        return false;
    }
    MFGet::child_vector("pos_", "bubble", m_layout, m_bubbles);
    // The first bubble's scale stands for all of them, since stepEnterInit gives it to each one.
    // If the layout has no bubbles, the default stays.
    if (!m_bubbles.empty()) {
        m_bubbleScale = m_bubbles.front()->getScaleX();
    }
    m_handle = m_tool.part<KZLayer>("touch");
    m_water = addSpray("particles/waterJet.plist");
    m_finger = KZSkeletonAnimation::createWithFile(GameUtil::getInstance()->m_fingerSkeleton);
    if (!m_handle || !m_water || !m_finger || !m_tool.part<KZLayer>("collision")) {
        return false;
    }
    m_finger->setVisible(false);
    m_componentLayer1->addChild(m_finger);
    return true;
}

void Game02_06::stepEnterInit() {
    for (KZSprite* bubble : m_bubbles) {
        bubble->stopAllActions();
        bubble->setVisible(true);
        bubble->setScale(m_bubbleScale);
    }
    const GameUtil& util = *GameUtil::getInstance();
    m_pet->setSlotOpacity(util.m_slotWetBody, 255);
    m_pet->setSlotTexture(util.m_slotWetBody, util.getPetSlotFile(util.m_slotWetBody, util.getGamePetTag()));
}

void Game02_06::stepExit(bool finished) {
    m_bubbles.clear();
    MFRemove::node("bubble", m_layout);
    m_tool.node()->removeFromParent();
    m_tool = {};
    m_handle = nullptr;
    m_water = nullptr;
    ToolStep::stepExit(finished);
}

void Game02_06::onToolReady() {
    // The place saved here is where tipUseTool starts the finger and brings it back to, so it has
    // to be stored before the hint is shown.
    m_finger->setPositionWorld(m_handle->getContentRectInWorld().centre() + GameUtil::getInstance()->m_fingerOffset);
    m_finger->saveCurrentProperties();
}

void Game02_06::tipUseTool(bool show) {
    m_finger->setVisible(false);
    m_finger->stopAllActions();
    m_finger->restoreSavedPosition();
    if (show) {
        const Vec2 coat =
            MFNode::world_to_node(m_finger, m_pet->getSlotWorldPosition(GameUtil::getInstance()->m_slotWetBody));
        // One round takes 0.3 + 1 + 0.3 + 0.5 = 2.1 seconds. The way back is travelled while
        // hidden, so the child only sees the finger go from the handle to the coat.
        m_finger->runAction(repeatForever(sequence(ravok::show(), delay(kFingerPauseSeconds),
                                                   moveTo(kFingerOutSeconds, coat), delay(kFingerPauseSeconds), hide(),
                                                   moveTo(kFingerBackSeconds, m_finger->getSavedPosition()))));
    }
}

bool Game02_06::onToolTouchAble(Node* node, KZTouchEvent* event) {
    return m_handle->containsTouchLocation(event->touch) && ToolStep::onToolTouchAble(node, event);
}

void Game02_06::startTool(const Touch& /*touch*/) {
    m_water->resetSystem();
    sound().playSound(P006Sound::kShower);
}

void Game02_06::stopTool() {
    m_water->stopSystem();
    sound().stopSound(P006Sound::kShower);
}

void Game02_06::moveTool(KZTouchEvent& event) {
    // The shower sprays to the left, so it keeps to the right half. What is left of the grab would push it past that.
    m_tool.node()->stopAllActions();
    const float centreX = MFNode::world_to_node(m_tool.node(), m_scene->getVisibleRect().centre()).x;
    event.point = m_tool.positionUnder(event.touch);
    // With the centre at 480, a finger that asks for x = 300 leaves the shower at 480, while 600
    // is kept as it is.
    event.point.x = std::max(event.point.x, centreX);
    m_tool.node()->setPosition(event.point);

    if (KZUtils::canClick("Game06_02_clean_bubble", kRinseIntervalMs)) {
        rinse();
    }
    if (m_bubbles.empty()) {
        finishWork();
    }
}

void Game02_06::rinse() {
    const Rect jet = m_tool.getCollisionRect();
    int rinsed = 0;
    // A bubble leaves the list as soon as it starts to shrink, so later rinses pass over it and an
    // empty list can mean that the last ones are still shrinking. With five bubbles under the jet,
    // three rinses take 2, 2 and 1. The test is on a bubble's position, not on its outline.
    std::erase_if(m_bubbles, [&](KZSprite* bubble) {
        if (rinsed == kBubblesPerRinse || !jet.contains(bubble->getPositionWorld())) {
            return false;
        }
        bubble->stopAllActions();
        bubble->runAction(sequence(scaleTo(kShrinkSeconds, 0.f), hide()));
        ++rinsed;
        return true;
    });
    if (rinsed > 0) {
        petSmile(true);
    }
}

} // namespace ravok
