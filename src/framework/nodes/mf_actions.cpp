/*
 * Moves a node round a circle, runs work after a delay, and loads paths as actions. Both callback
 * helpers wrap their function in an action and go through play_action, so with a null node the
 * work is silently dropped.
 */
#include "framework/nodes/mf_actions.h"

#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {

MFCircleBy* MFCircleBy::create(float seconds, Vec2 centre, float radius, bool clockwise, bool inWorld) {
    return autoreleased<MFCircleBy>(seconds, centre, radius, clockwise, inWorld);
}

MFCircleBy::MFCircleBy(float seconds, Vec2 centre, float radius, bool clockwise, bool inWorld)
    : IntervalAction(seconds), m_centre(centre), m_radius(radius), m_inWorld(inWorld) {
    if (seconds > 0.f) {
        // With frames of 1/60 s and a duration of 2 s, a step is 2 pi / 120, or 3 degrees. A
        // duration of zero keeps the step at 0 and avoids the division.
        m_radiansPerStep = (clockwise ? 2.f : -2.f) * kPi * Director::kFrameSeconds / seconds;
    }
}

void MFCircleBy::update(Node& target, float /*progress*/) {
    // Step 0 gives angle 0, straight above the centre; a growing angle first leads to the right,
    // which is clockwise.
    const float angle = m_radiansPerStep * static_cast<float>(m_steps++);
    // Converted at every update, so the circle stays put in the world even if the parent moves.
    const Vec2 centre = m_inWorld ? MFNode::world_to_node(&target, m_centre) : m_centre;
    target.setPosition(centre + Vec2{std::sin(angle), std::cos(angle)} * m_radius);
}

void MFDelay::play_action(Node* node, float delaySeconds, Action* action) {
    if (node) {
        node->runAction(sequence(delay(delaySeconds), action));
    }
}

void MFDelay::callback(Node* node, float delaySeconds, std::function<void()> function) {
    play_action(node, delaySeconds, call(std::move(function)));
}

void MFDelay::callback_n(Node* node, float delaySeconds, std::function<void(Node*)> function) {
    play_action(node, delaySeconds, callWithNode(std::move(function)));
}

std::vector<std::vector<RefPtr<Action>>> MFRead::readBezierLine(const std::string& file, float segmentSeconds,
                                                                Vec2 offset, bool close, Vec2& firstPoint) {
    firstPoint = KZUtils::readBezierFirstPoint(file) + offset;
    return KZUtils::readBezierActionPlist(file, segmentSeconds, close, offset);
}

} // namespace ravok
