/*
 * Wraps scene and toolkit changes in callback actions, and adds a delay of random length. Showing
 * and hiding act on a node fixed at creation; the tag, z-order and enabled steps act on whichever
 * node runs the action. Nothing changes until the step is reached.
 */
#include "toolkit/touch/kz_actions.h"

#include "platform/action/actions.h"
#include "platform/scene/node.h"
#include "toolkit/touch/kz_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr float kRandomStepsPerSecond = 10000.f;

// The weak pointer is tested when the step runs, as the node may have gone since the action was
// built.
Action* setVisibility(WeakPtr<Node> node, bool visible) {
    return call([node = std::move(node), visible] {
        if (node) {
            node->setVisible(visible);
        }
    });
}

Action* callOnMixin(std::function<void(KZBase&)> callback) {
    return callWithNode([callback = std::move(callback)](Node* target) {
        if (KZBase* base = KZBase::convertToKZBase(target)) {
            callback(*base);
        }
    });
}

} // namespace

Action* KZActionShow::create(Node* node) {
    return setVisibility(node, true);
}

Action* KZActionHide::create(Node* node) {
    return setVisibility(node, false);
}

Action* KZActionSetUserTag::create(float tag) {
    return callOnMixin([tag](KZBase& base) { base.setUserTag(tag); });
}

Action* KZActionSetZOrder::create(int zOrder) {
    return callWithNode([zOrder](Node* target) { target->setLocalZOrder(zOrder); });
}

Action* KZActionSetEnabled::create(bool enabled, bool children) {
    return callOnMixin([enabled, children](KZBase& base) { base.setEnabled(enabled, children); });
}

Action* KZActionStopEffect::create(int effectId) {
    return call([effectId] { KZUtils::stopEffect(effectId); });
}

KZActionDelayTimeRandom* KZActionDelayTimeRandom::create(float minSeconds, float maxSeconds) {
    return autoreleased<KZActionDelayTimeRandom>(minSeconds, maxSeconds);
}

KZActionDelayTimeRandom::KZActionDelayTimeRandom(float minSeconds, float maxSeconds)
    : m_minSeconds(minSeconds), m_maxSeconds(maxSeconds) {
    // This draw gives the action a length before it starts; onStart then replaces it.
    setDuration(getNewDuration());
}

float KZActionDelayTimeRandom::getNewDuration() const {
    // From 0.5 to 1.5 seconds there are 10000 steps, and a draw of 2500 gives 0.75 seconds.
    const auto steps = static_cast<int>((m_maxSeconds - m_minSeconds) * kRandomStepsPerSecond);
    return m_minSeconds + static_cast<float>(KZUtils::randomInt(steps)) / kRandomStepsPerSecond;
}

} // namespace ravok
