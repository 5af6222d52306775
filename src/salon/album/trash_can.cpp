/*
 * Slides the can up and down, swells it under a hovering photo and plays the photo's fall into it.
 * Both directions go through travel, which measures from the position that init saved, and the
 * status decides whether a call may start a new trip. Deleting is set from outside and blocks both
 * directions until the status is changed again.
 */
#include "salon/album/trash_can.h"

#include <cmath>

#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

constexpr float kRisePoints = 150.f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kHoverFactor = 1.05f;

constexpr float kTipSeconds = 0.2f;
constexpr float kTipDegrees = 90.f;
constexpr float kDropSeconds = 0.3f;
/// Of the size at which it was dragged.
constexpr float kDroppedShare = 0.5f;

} // namespace

bool TrashCan::init(const KZLayerJson& layout, float visibleBottom) {
    m_canLayer = layout.getSubLayer("canLayer");
    m_collision = layout.getSubLayer("collision");
    m_canBack = layout.getSubNode("can_back");
    m_star = layout.getSubNode("star");
    m_end = layout.getSubNode("end");
    if (!m_canLayer || !m_collision || !m_canBack || !m_star || !m_end) {
        return false;
    }
    // A wide screen crops the foot of the layout, and would leave little of the can to aim at.
    MFNode::pos_offset(m_canLayer, 0.f, visibleBottom);
    // Saved after the shift, so that the shifted position is the one the can rises from and
    // returns to.
    m_canLayer->saveCurrentProperties();
    return true;
}

void TrashCan::trashMoveIn() {
    travel(TrashStatus::MovingIn, TrashStatus::In);
}

void TrashCan::trashMoveOut() {
    travel(TrashStatus::MovingOut, TrashStatus::Out);
}

void TrashCan::travel(TrashStatus onTheWay, TrashStatus arrived) {
    if (m_status == onTheWay || m_status == arrived || m_status == TrashStatus::Deleting) {
        return;
    }
    const bool rises = arrived == TrashStatus::In;
    const Vec2 goal = m_canLayer->getSavedPosition() + Vec2{0.f, rises ? kRisePoints : 0.f};
    // The time shrinks with the distance left: a can turned round halfway has 75 of 150 points to
    // go and takes 0.1 of the 0.2 seconds.
    const float seconds = kRiseSeconds * std::abs(goal.y - m_canLayer->getPositionY()) / kRisePoints;
    // This also drops the closing call of the trip it interrupts, which would otherwise set an
    // outdated status later.
    m_canLayer->stopAllActions();
    m_status = seconds > 0.f ? onTheWay : arrived;
    if (seconds > 0.f) {
        Action* move = moveTo(seconds, goal);
        // Scaling back to the saved size undoes a swelling that hover may have left.
        m_canLayer->runAction(sequence(
            spawn(rises ? easeCubicOut(move) : easeCubicIn(move), scaleTo(seconds, m_canLayer->getSavedScale())),
            call([this, arrived] { m_status = arrived; })));
    }
}

bool TrashCan::contains(Vec2 world) const {
    return m_collision->getContentRectInWorld().contains(world);
}

void TrashCan::hover(Vec2 photoInWorld) {
    m_canLayer->setScale(m_canLayer->getSavedScale() * (contains(photoInWorld) ? kHoverFactor : 1.f));
}

void TrashCan::swallow(Node* photo, std::function<void()> onEnd) {
    MFNode::change_parent_without_move(photo, m_canLayer);
    photo->setLocalZOrder(m_canBack->getLocalZOrder() + 1);
    // The callback runs before the removal, so the photo is still in the can at that moment.
    photo->runAction(sequence(
        spawn(moveTo(kTipSeconds, m_star->getPosition()), rotateTo(kTipSeconds, kTipDegrees)),
        spawn(moveTo(kDropSeconds, m_end->getPosition()), scaleTo(kDropSeconds, photo->getScale() * kDroppedShare)),
        call(std::move(onEnd)), removeSelf()));
}

} // namespace ravok
