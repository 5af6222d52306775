/*
 * Starts or poses the animation of a nested layout when the outer timeline reaches a cue key. The
 * node is first asked for an inner play; a node that is no `KZLayerJson2x`, or that yields no
 * play, is left alone. The cue then either pauses the play on one frame or runs a range of it.
 */
#include "toolkit/layout/kz_inner_action_frame.h"

#include <algorithm>

#include "platform/core/log.h"
#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json_2x.h"

namespace ravok {

KZInnerActionFrame::KZInnerActionFrame(Type type, std::string animationName, int singleFrameIndex)
    : m_type(type), m_animationName(std::move(animationName)), m_singleFrameIndex(singleFrameIndex) {}

void KZInnerActionFrame::onEnter(Node& node, int framesLeft) const {
    auto* nested = dynamic_cast<KZLayerJson2x*>(&node);
    KZActionTimeline* play = nested ? nested->runInnerAction() : nullptr;
    if (!play) {
        return;
    }
    if (m_type == Type::SingleFrame) {
        play->gotoFrameAndPause(m_singleFrameIndex);
        return;
    }
    const FrameRange everything{.end = play->getFrameCount()};
    // With 20 frames left, a range from 10 to 40 runs from 10 to 30; with 50 left it runs in full.
    const FrameRange* range = m_animationName == kAllAnimations ? &everything : play->findRange(m_animationName);
    if (!range) {
        logMissing("animation", m_animationName);
        return;
    }
    // The inner play is cut to the time that the outer one has left.
    play->playFrames(range->start, range->start + std::min(range->end - range->start, framesLeft),
                     m_type == Type::Loop);
}

} // namespace ravok
