/*
 * Starts a named layout animation and passes the caller's continuation to its last frame, or calls
 * it directly when the layout returns no timeline.
 */
#include "games/common/play_timeline.h"

#include "toolkit/layout/kz_action_timeline.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {

void playTimeline(KZLayerJson* layout, const std::string& name, std::function<void()> onEnd, Vec2 offset) {
    if (KZActionTimeline* play = layout->playAnimationOnly(name)) {
        play->setPositionFrameOffset(offset);
        play->setLastFrameCallback(std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

// Unlike in playTimeline, `onEnd` is not tested before the direct call, so it must not be empty.
void playTimelineFrames(KZLayerJson* layout, const std::string& name, std::function<void()> onEnd) {
    if (KZActionTimeline* play = layout->playAnimationFramesOnly(name)) {
        play->setLastFrameCallback(std::move(onEnd));
    } else {
        onEnd();
    }
}

} // namespace ravok
