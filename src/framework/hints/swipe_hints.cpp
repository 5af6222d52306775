/*
 * Two kinds of hint hand swing about a rest position, both by running the same four-leg move on
 * the hand node. KidTech takes the hint layer's visibility as its state, while TeachLayer keeps a
 * flag of its own and copes with null nodes. Both save the hand's pose on construction and bring
 * the hand back to that position, so it must already lie at rest when they are made.
 */
#include "framework/hints/swipe_hints.h"

#include "framework/nodes/mf_node.h"
#include "games/body/sound/p006_sound.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "shell/state/singleton.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

namespace {

constexpr float kRubLegSeconds = 0.5f;
constexpr float kTeachLegSeconds = 1.f;

/// Out to one side, then out to the other, and home.
Action* swipe(Vec2 home, Vec2 first, float legSeconds) {
    // The targets are absolute positions, so a round ends exactly at home and can repeat without
    // drifting.
    return sequence(moveTo(legSeconds, home + first), moveTo(legSeconds, home), moveTo(legSeconds, home - first),
                    moveTo(legSeconds, home));
}

} // namespace

KidTech* KidTech::createKidTech(KZLayer* hintLayer, KZSprite* target, KZSkeletonAnimation* hand) {
    return hintLayer && target && hand ? autoreleased<KidTech>(*hintLayer, *target, *hand) : nullptr;
}

KidTech::KidTech(KZLayer& hintLayer, KZSprite& target, KZSkeletonAnimation& hand)
    : m_hintLayer(hintLayer), m_target(target), m_hand(hand) {
    m_hintLayer.setVisible(false);
    m_hand.saveCurrentProperties();
}

void KidTech::resetHand() {
    m_hand.stopAllAnimation();
    m_hand.setToSetupPose();
    m_hand.stopAllActions();
    m_hand.restoreSavedPosition();
}

void KidTech::show(bool once) {
    if (m_hintLayer.isVisible()) {
        return;
    }
    // The swipe is centred on the hand's current position, so the hand has to be back at its saved
    // one first.
    resetHand();
    m_hintLayer.setVisible(true);
    const Vec2 reach{m_target.getBoundingBox().size.width / 2.f, 0.f};
    const bool startsLeft = Random::below(100) > 50;
    Action* rub = swipe(m_hand.getPosition(), startsLeft ? -reach : reach, kRubLegSeconds);
    // Four legs of 0.5 s make a round of 2 s. The captured reference keeps this object alive until
    // the action is released.
    m_hand.runAction(once ? sequence(rub, call([self = RefPtr(this)] { self->stop(); })) : repeatForever(rub));
}

void KidTech::stop() {
    if (m_hintLayer.isVisible()) {
        resetHand();
        m_hintLayer.setVisible(false);
    }
}

void KidTech::delayShow(float delaySeconds, bool once) {
    delayStop();
    m_hintLayer.runActionDelay(delaySeconds, [self = RefPtr(this), once] { self->show(once); });
}

void KidTech::delayStop() {
    // A waiting show is an action of the hint layer, but a running swipe is an action of the hand,
    // so both have to be ended.
    m_hintLayer.stopAllActions();
    stop();
}

TeachLayer::TeachLayer(KZLayer* hintLayer, KZSprite* target, KZSkeletonAnimation* hand)
    : m_hintLayer(hintLayer), m_target(target), m_hand(hand) {
    if (hintLayer && target && hand) {
        hand->saveCurrentProperties();
        target->saveCurrentProperties();
    }
}

TeachLayer& TeachLayer::operator=(const TeachLayer& other) {
    m_hintLayer = other.m_hintLayer;
    m_target = other.m_target;
    m_hand = other.m_hand;
    m_showing = false;
    return *this;
}

void TeachLayer::show(GameNumber game) {
    // The flag is set before the nodes are checked: after a call with a missing node, getShow
    // stays true until stop.
    if (std::exchange(m_showing, true)) {
        return;
    }
    const bool canShow = m_hand && m_target;
    if (m_hintLayer) {
        m_hintLayer->setVisible(canShow);
    }
    if (!canShow) {
        return;
    }

    if (game == GameNumber::Bath) {
        Singleton<P006Sound>::getInstance()->playTipUseTool1();
    }
    const Vec2 home = m_hand->getSavedPosition();
    // With home at x = 300 and the target's edge at 180 in the same space, the reach is 120. The
    // vertical swipe uses this horizontal distance too.
    const float reach = std::abs(home.x - MFNode::world_to_node(m_hand, MFNode::get_lim_world_pos(m_target, false)).x);
    m_hand->restoreSavedPosition();
    const Vec2 side = m_direction == DIR::Horizontal ? Vec2{-reach, 0.f} : Vec2{0.f, reach};
    m_hand->runAction(repeatForever(swipe(home, Random::unit() >= 0.5f ? side : -side, kTeachLegSeconds)));
}

void TeachLayer::stop() {
    if (m_hintLayer) {
        m_hintLayer->setVisible(false);
    }
    if (m_hand) {
        m_hand->stopAllActions();
        m_hand->restoreSavedPosition();
    }
    m_showing = false;
}

} // namespace ravok
