// The mixin's ready-made moves, timers and fades.

#include "platform/action/actions.h"
#include "platform/scene/node.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {
namespace {

// Starts moves, fades and timed callbacks by building action sequences and running them on the
// wrapped node. The move and timer methods hand back the action they started; the fades return
// nothing. A fade acts on the node itself if fadesItself allows it and goes no further when the
// node's opacity cascades. Otherwise it walks the children: toolkit children run the same method
// on themselves, and plain ones get a single fade without their own children being visited.
constexpr std::uint8_t kOpaque = 255;

/// Fades one node. A negative `opacity` starts from transparent.
void fadeNodeTo(Node& node, float seconds, int opacity, std::uint8_t savedOpacity, float delaySeconds, bool reveal,
                bool stopActions) {
    if (stopActions) {
        node.stopAllActions();
    }
    auto target = static_cast<std::uint8_t>(opacity);
    if (opacity == KZBase::kToCurrentOpacity) {
        target = node.getOpacity();
    } else if (opacity == KZBase::kToSavedOpacity) {
        target = savedOpacity;
    }
    // Must follow the reading of the target. A node at 200 that is asked for its current opacity
    // keeps 200 as the target, drops to 0 and fades back up; in the other order it would fade from
    // 0 to 0.
    if (opacity < 0) {
        node.setOpacity(0);
    }
    // The delay comes before the show step, so a hidden node stays hidden while it waits.
    node.runAction(sequence(delay(delaySeconds), reveal ? show() : nullptr, fadeTo(seconds, target)));
}

void fadeNodeOut(Node& node, float seconds, float delaySeconds, bool conceal, bool stopActions) {
    if (stopActions) {
        node.stopAllActions();
    }
    node.runAction(sequence(delay(delaySeconds), fadeOut(seconds), conceal ? hide() : nullptr));
}

} // namespace

Action* KZBase::runActionMoveTo(float seconds, Vec2 position, float delaySeconds) {
    Action* move = moveTo(seconds, position);
    return m_node.runAction(delaySeconds > 0.f ? sequence(delay(delaySeconds), move) : move);
}

// Home is wherever the node stands at the call, so call it while the node is at rest. From (100,
// 50) with offset (0, -200) the node jumps to (100, -150) at once, waits there hidden, then shows
// and moves back to (100, 50).
Action* KZBase::runActionMoveIn(float seconds, Vec2 offset, float delaySeconds) {
    const Vec2 home = m_node.getPosition();
    m_node.setPosition(home + offset);
    m_node.setVisible(false);
    return m_node.runAction(sequence(delay(delaySeconds), show(), moveTo(seconds, home)));
}

Action* KZBase::runActionMoveOut(float seconds, Vec2 offset, float delaySeconds) {
    const Vec2 home = m_node.getPosition();
    // Once hidden, the node is put back at home, so that showing it again or a later move in
    // starts from its proper place.
    return m_node.runAction(sequence(delay(delaySeconds), moveTo(seconds, home + offset), hide(), place(home)));
}

Action* KZBase::runActionDelayRemoveSelf(float delaySeconds) {
    return m_node.runAction(sequence(delay(delaySeconds), removeSelf()));
}

Action* KZBase::runActionDelay(float delaySeconds, std::function<void()> callback) {
    return m_node.runAction(sequence(delay(delaySeconds), call(std::move(callback))));
}

Action* KZBase::runActionRepeat(float intervalSeconds, int times, std::function<void()> callback) {
    // Each round waits first: an interval of 0.5 and three times call back at about 0.5, 1.0 and
    // 1.5 seconds.
    return m_node.runAction(repeat(sequence(delay(intervalSeconds), call(std::move(callback))), times));
}

Action* KZBase::runActionRepeatForever(float intervalSeconds, std::function<void()> callback) {
    return m_node.runAction(repeatForever(sequence(delay(intervalSeconds), call(std::move(callback)))));
}

// A layer has no picture of its own: unless its opacity reaches its children, fading it would change nothing.
bool KZBase::fadesItself() const {
    return getKZInstanceType() != KZInstanceType::Layer || m_node.isCascadeOpacityEnabled();
}

void KZBase::runActionFadeTo(float seconds, int opacity, float delaySeconds, bool show, int depth, bool stopActions) {
    if (fadesItself()) {
        fadeNodeTo(m_node, seconds, opacity, m_saved.opacity, delaySeconds, show, stopActions);
    } else if (show && !m_node.isVisible()) {
        // The parameter `show` covers the function of that name, hence the qualified call.
        m_node.runAction(sequence(delay(delaySeconds), ravok::show()));
    }
    if (m_node.isCascadeOpacityEnabled()) {
        return;
    }
    // Depth limits the showing and not the fading. With depth 1 the direct children are shown and
    // pass on depth 0, so the toolkit nodes below them fade without being shown.
    const bool showChildren = show && depth > 0;
    for (Node* child : m_node.getChildren()) {
        if (KZBase* base = convertToKZBase(child)) {
            base->runActionFadeTo(seconds, opacity, delaySeconds, showChildren, depth - 1, stopActions);
        } else {
            // A plain child has no saved opacity, so full opacity stands in for it.
            fadeNodeTo(*child, seconds, opacity, kOpaque, delaySeconds, showChildren, stopActions);
        }
    }
}

void KZBase::runActionFadeIn(float seconds, float delaySeconds, bool show, int depth, bool stopActions) {
    // Clears the opacity right away, not after the delay. The target passed on is not negative, so
    // fadeNodeTo would otherwise start from the opacity the node has now.
    setOpacityAndChildren(0);
    runActionFadeTo(seconds, kOpaque, delaySeconds, show, depth, stopActions);
}

void KZBase::runActionFadeInCurrentOpacity(float seconds, float delaySeconds, bool show, int depth, bool stopActions) {
    runActionFadeTo(seconds, kToCurrentOpacity, delaySeconds, show, depth, stopActions);
}

void KZBase::runActionFadeInSavedOpacity(float seconds, float delaySeconds, bool show, int depth, bool stopActions) {
    runActionFadeTo(seconds, kToSavedOpacity, delaySeconds, show, depth, stopActions);
}

void KZBase::runActionFadeOut(float seconds, float delaySeconds, bool hide, int depth, bool stopActions) {
    if (fadesItself()) {
        fadeNodeOut(m_node, seconds, delaySeconds, hide, stopActions);
    } else if (hide) {
        // A layer that does not fade waits for its children: with a delay of 0.5 and a fade of 1
        // second it is hidden after 1.5.
        m_node.runAction(sequence(delay(delaySeconds + seconds), ravok::hide()));
    }
    if (m_node.isCascadeOpacityEnabled()) {
        return;
    }
    for (Node* child : m_node.getChildren()) {
        if (KZBase* base = convertToKZBase(child)) {
            base->runActionFadeOut(seconds, delaySeconds, hide && depth > 0, depth - 1, stopActions);
        } else if (child->isVisible()) {
            fadeNodeOut(*child, seconds, delaySeconds, hide, stopActions);
        }
    }
}

} // namespace ravok
