// Where a toolkit node is: its rest pose, its place in other nodes' spaces, and following another node.

#include "platform/action/actions.h"
#include "platform/action/scheduler.h"
#include "platform/scene/node.h"
#include "toolkit/touch/kz_actions.h"
#include "toolkit/touch/kz_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// Saves and restores a node's rest pose, converts places between nodes, and keeps one node on
// another. The save methods fill m_saved and the restore methods read it back, several of them
// either at once or as a timed action. Conversions go through world space: the "InNode" methods
// tell how this node would stand inside the other, the "FromNode" methods what this node must be
// given under its own parent to match the other. Following is built on the second kind, applied at
// each scheduler update while both nodes are running.
Vec2 worldPosition(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

/// The scale that a child of `space` needs to look as large as `node`. No scale does on an axis that `space`
/// flattens: there the answer is `unchanged`.
Vec2 scaleIn(const Node* space, const Node* node, Vec2 unchanged) {
    const Vec2 wanted = KZUtils::getNodeToWorldScale(node);
    // No space at all means the world itself, with a scale of 1.
    const Vec2 given = space ? KZUtils::getNodeToWorldScale(space) : Vec2{1.f, 1.f};
    // A node of world scale 3 needs 1.5 in a space of world scale 2. Each axis is decided
    // separately, so one flattened axis does not spoil the other.
    return {given.x != 0.f ? wanted.x / given.x : unchanged.x, given.y != 0.f ? wanted.y / given.y : unchanged.y};
}

Vec2 rotationIn(const Node* space, const Node* node) {
    // World angles subtract: 90 degrees seen from a space turned by 30 is 60.
    return KZUtils::getNodeToWorldRotationXY(node) - (space ? KZUtils::getNodeToWorldRotationXY(space) : Vec2{});
}

} // namespace

void KZBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    // Saves the enabled state of this node alone, so the children's saved states stay as they are.
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}

void KZBase::saveCurrentPosition() {
    m_saved.position = m_node.getPosition();
}

void KZBase::saveCurrentScale() {
    m_saved.scaleX = m_node.getScaleX();
    m_saved.scaleY = m_node.getScaleY();
}

void KZBase::saveCurrentRotation() {
    m_saved.rotation = m_node.getRotationSkewX();
}

void KZBase::saveCurrentZOrder() {
    m_saved.zOrder = m_node.getLocalZOrder();
}

void KZBase::saveCurrentGlobalZOrder() {
    // The fraction is cut off: a global order of 2.7 is saved, and later restored, as 2.
    m_saved.globalZOrder = static_cast<int>(m_node.getGlobalZOrder());
}

void KZBase::saveCurrentVisible() {
    m_saved.visible = m_node.isVisible();
}

void KZBase::saveCurrentOpacity() {
    m_saved.opacity = m_node.getOpacity();
}

void KZBase::saveCurrentEnabled(bool children) {
    m_saved.enabled = m_enabled;
    if (children) {
        for (KZBase* child : toolkitChildren(&m_node)) {
            child->saveCurrentEnabled(true);
        }
    }
}

void KZBase::setSavedEnabled(bool enabled, bool children) {
    m_saved.enabled = enabled;
    if (children) {
        for (KZBase* child : toolkitChildren(&m_node)) {
            child->setSavedEnabled(enabled, false);
        }
    }
}

void KZBase::restoreSavedPosition(float seconds) {
    // With a time above zero this returns before the node has arrived; zero or less moves it
    // within the call.
    if (seconds > 0.f) {
        m_node.runAction(moveTo(seconds, m_saved.position));
    } else {
        m_node.setPosition(m_saved.position);
    }
}

void KZBase::restoreSavedPosition(float seconds, bool enabledBefore, bool enabledAfter, bool children,
                                  float delaySeconds, std::function<void()> callback) {
    // The first enabled state holds through both the delay and the move. The second is set before
    // the callback, which therefore runs with the node in place and its final state set.
    m_node.runAction(sequence(KZActionSetEnabled::create(enabledBefore, children), delay(delaySeconds),
                              moveTo(seconds, m_saved.position), KZActionSetEnabled::create(enabledAfter, children),
                              callback ? call(std::move(callback)) : nullptr));
}

void KZBase::restoreSavedScale(float seconds) {
    if (seconds > 0.f) {
        m_node.runAction(scaleTo(seconds, m_saved.scaleX, m_saved.scaleY));
    } else {
        m_node.setScale(m_saved.scaleX, m_saved.scaleY);
    }
}

void KZBase::restoreSavedRotation(float seconds) {
    if (seconds > 0.f) {
        m_node.runAction(rotateTo(seconds, m_saved.rotation));
    } else {
        m_node.setRotation(m_saved.rotation);
    }
}

void KZBase::restoreSavedZOrder() {
    m_node.setLocalZOrder(m_saved.zOrder);
}

void KZBase::restoreSavedGlobalZOrder() {
    m_node.setGlobalZOrder(static_cast<float>(m_saved.globalZOrder));
}

void KZBase::restoreSavedVisible() {
    m_node.setVisible(m_saved.visible);
}

void KZBase::restoreSavedOpacity(float seconds) {
    if (seconds > 0.f) {
        m_node.runAction(fadeTo(seconds, m_saved.opacity));
    } else {
        m_node.setOpacity(m_saved.opacity);
    }
}

void KZBase::restoreSavedEnabled(bool children) {
    setEnabled(m_saved.enabled, false);
    if (children) {
        for (KZBase* child : toolkitChildren(&m_node)) {
            // The children go back to their own saved states, so one that was saved as disabled
            // stays disabled under an enabled parent.
            child->restoreSavedEnabled(true);
        }
    }
}

Vec2 KZBase::worldToParent(Vec2 point) const {
    const Node* parent = m_node.getParent();
    // Without a parent, the node's position is taken to be in world space already.
    return parent ? parent->convertToNodeSpace(point) : point;
}

Vec2 KZBase::getPositionWorld() const {
    return worldPosition(&m_node);
}

void KZBase::setPositionWorld(Vec2 point) {
    // Unlike worldToParent, this leaves a node without a parent where it is.
    if (m_node.getParent()) {
        m_node.setPosition(worldToParent(point));
    }
}

void KZBase::setPositionFromNode(const Node* other) {
    // Both nodes need a parent; otherwise nothing moves.
    if (other->getParent()) {
        setPositionWorld(worldPosition(other));
    }
}

Vec2 KZBase::getPositionInNode(const Node* other) const {
    return other->convertToNodeSpace(getPositionWorld());
}

Vec2 KZBase::getPositionFromNode(const Node* other) const {
    return worldToParent(worldPosition(other));
}

Vec2 KZBase::getScaleInNode(const Node* other) const {
    // This node's present scale is the fallback for an axis that the other node flattens.
    return scaleIn(other, &m_node, {m_node.getScaleX(), m_node.getScaleY()});
}

Vec2 KZBase::getScaleFromNode(const Node* other) const {
    // The answer is meant for this node's own scale, hence the space of its parent.
    return scaleIn(m_node.getParent(), other, {m_node.getScaleX(), m_node.getScaleY()});
}

float KZBase::getRotationInNode(const Node* other) const {
    return getRotationInNodeXY(other).x;
}

float KZBase::getRotationFromNode(const Node* other) const {
    return getRotationFromNodeXY(other).x;
}

Vec2 KZBase::getRotationInNodeXY(const Node* other) const {
    return rotationIn(other, &m_node);
}

Vec2 KZBase::getRotationFromNodeXY(const Node* other) const {
    return rotationIn(m_node.getParent(), other);
}

// Starts, redirects or, with a null target, stops following. Switching from one target to another
// keeps the existing registration and just replaces the stored data.
void KZBase::followNode(Node* target, Vec2 offset, bool followScale, bool followRotation) {
    // The update belongs to the mixin and not to the node, so that following outlasts a change of parent.
    if (target && !m_follow.target) {
        // Stays set after following stops: it records that the scheduler has been used, not that
        // an update is running. The callback holds `this`, so the registration must not outlive
        // the mixin.
        m_knownToScheduler = true;
        Scheduler::instance().scheduleUpdate(this, [this](float) { updateFollow(); });
    } else if (!target && m_knownToScheduler) {
        Scheduler::instance().unscheduleUpdate(this);
    }
    // Assigned last, because the checks above need the previous target.
    m_follow = {target, offset, followScale, followRotation};
}

Node* KZBase::getFollowingNode() const {
    return m_follow.target;
}

void KZBase::updateFollow() {
    const Node* target = m_follow.target;
    if (!target) {
        // With no target left, the update takes itself off the scheduler, and the offset and flags
        // are reset as well.
        followNode(nullptr);
        return;
    }
    // Skips the update but stays registered, so following resumes once both nodes are running
    // again.
    if (!target->isRunning() || !m_node.isRunning()) {
        return;
    }
    // The offset is added in the space of this node's parent, so it does not turn or grow with the
    // target. A target at (300, 200) there and an offset of (0, 50) give (300, 250).
    m_node.setPosition(getPositionFromNode(target) + m_follow.offset);
    if (m_follow.scale) {
        const Vec2 scale = getScaleFromNode(target);
        m_node.setScale(scale.x, scale.y);
    }
    if (m_follow.rotation) {
        const Vec2 rotation = getRotationFromNodeXY(target);
        m_node.setRotationSkew(rotation.x, rotation.y);
    }
}

} // namespace ravok
