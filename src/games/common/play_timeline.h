#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.h"

namespace ravok {

class KZLayerJson;

/// Plays a range of the layout's animation once, on just the nodes that it moves, with every position key shifted by
/// `offset` (the edge offset, for what keeps to the edge of the screen). `onEnd` runs at its last frame, or at once
/// when there is nothing to play, so that no game waits for ever.
void playTimeline(KZLayerJson* layout, const std::string& name, std::function<void()> onEnd = {}, Vec2 offset = {});

/// The same, unshifted, using only the keys inside the range.
void playTimelineFrames(KZLayerJson* layout, const std::string& name, std::function<void()> onEnd);

} // namespace ravok
