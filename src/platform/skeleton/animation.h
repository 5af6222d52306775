#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace ravok {

class Skeleton;

/// A moment of an animation that the game wants to hear of: a blink frame, the instant for a photo.
struct SkeletonEvent {
    float time = 0.f;
    std::string name;
    std::string text;
};

/// The shape of the way from one key to the next.
struct KeyEase {
    enum class Kind { Linear, Step, Bezier };

    Kind kind = Kind::Linear;
    Vec2 control1;
    Vec2 control2;

    /// Maps the fraction of time that has passed to the fraction of the way.
    float progress(float time) const;
};

/// The keyed course of one property of a bone or a slot.
struct Channel {
    enum class Property { Move, Rotate, Scale, Opacity, Color };
    using Value = std::array<float, 3>;

    struct Key {
        float time = 0.f;
        Value value{};
        KeyEase ease;
    };

    Property property = Property::Move;
    size_t target = 0; ///< The index of the bone or slot.
    std::vector<Key> keys;
};

/// Which attachment a slot shows from when on; an empty name shows none.
struct AttachmentChannel {
    struct Key {
        float time = 0.f;
        std::string name;
    };

    size_t slot = 0;
    std::vector<Key> keys;
};

/// The slots' indices from back to front, from a time on.
struct DrawOrderKey {
    float time = 0.f;
    std::vector<size_t> slots;
};

/// A named movement, shared by every skeleton made from one file. All its keys are in order of time.
struct SkeletonAnimation {
    std::string name;
    float duration = 0.f; ///< Seconds.
    std::vector<Channel> channels;
    std::vector<AttachmentChannel> attachmentChannels;
    std::vector<DrawOrderKey> drawOrders;
    std::vector<SkeletonEvent> events;

    /// Takes what is keyed `weight` of the way (0 to 1) to its value at `time`, and leaves everything else alone.
    void apply(Skeleton& skeleton, float time, float weight = 1.f) const;
};

} // namespace ravok
