/*
 * Poses a skeleton from keyed animation data. For each channel `apply` finds the key in force,
 * blends it towards the next one along the key's ease, and moves the bone or slot from its present
 * state towards the result by `weight`. Nothing is remembered here between calls: the skeleton
 * itself carries the pose that the next call starts from.
 */
#include "platform/skeleton/animation.h"

#include "platform/skeleton/skeleton.h"

namespace ravok {
namespace {

/// The last key at or before `time`; null before the first.
template <class Key>
const Key* keyAt(const std::vector<Key>& keys, float time) {
    // Needs keys sorted by time. Of several keys at the same time the last one wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &*(next - 1);
}

Channel::Value valueBetween(const Channel::Key& from, const Channel::Key& to, float time) {
    // `keyAt` has made sure that `to` is later than `time`, so the divisor is above zero. From 1 s
    // to 3 s, a time of 1.5 s gives 0.25.
    const float progress = from.ease.progress((time - from.time) / (to.time - from.time));
    Channel::Value value;
    for (size_t i = 0; i < value.size(); ++i) {
        value[i] = std::lerp(from.value[i], to.value[i], progress);
    }
    return value;
}

void moveBone(Bone& bone, const Channel::Value& offset, float weight) {
    bone.local.position = bone.local.position.lerp(bone.data().setup.position + Vec2{offset[0], offset[1]}, weight);
}

void rotateBone(Bone& bone, float degrees, float weight) {
    // A mix takes the short way round.
    const float target = bone.data().setup.rotation + degrees;
    // From 350 degrees to a target of 10 the remainder is -20, not 340, so a weight of 0.25 gives
    // 10 - 15 = -5, the same direction as 355.
    bone.local.rotation = target + std::remainder(bone.local.rotation - target, 360.f) * (1.f - weight);
}

void scaleBone(Bone& bone, const Channel::Value& factor, float weight) {
    const Vec2 setup = bone.data().setup.scale;
    bone.local.scale = bone.local.scale.lerp({setup.x * factor[0], setup.y * factor[1]}, weight);
}

void tintSlot(Slot& slot, const Channel::Value& rgb, float weight) {
    slot.color = {mixChannel(slot.color.r, rgb[0], weight), mixChannel(slot.color.g, rgb[1], weight),
                  mixChannel(slot.color.b, rgb[2], weight)};
}

void applyValue(Skeleton& skeleton, const Channel& channel, const Channel::Value& value, float weight) {
    switch (channel.property) {
    case Channel::Property::Move:
        return moveBone(skeleton.bone(channel.target), value, weight);
    case Channel::Property::Rotate:
        return rotateBone(skeleton.bone(channel.target), value[0], weight);
    case Channel::Property::Scale:
        return scaleBone(skeleton.bone(channel.target), value, weight);
    case Channel::Property::Color:
        return tintSlot(skeleton.slot(channel.target), value, weight);
    case Channel::Property::Opacity:
        // Has to stay the last case: a label after it would jump over the initialisation of this
        // reference.
        Slot& slot = skeleton.slot(channel.target);
        return slot.setAlpha(std::lerp(slot.alpha(), value[0] / 255.f, weight));
    }
}

} // namespace

float KeyEase::progress(float time) const {
    // A step stays at the start of its way; the change comes when `keyAt` moves on to the next
    // key.
    if (kind == Kind::Step || time <= 0.f) {
        return 0.f;
    }
    if (kind == Kind::Linear) {
        return time;
    }
    return cubicBezierHeight({0.f, 0.f}, control1, control2, {1.f, 1.f}, time);
}

void SkeletonAnimation::apply(Skeleton& skeleton, float time, float weight) const {
    for (const Channel& channel : channels) {
        if (const Channel::Key* key = keyAt(channel.keys, time)) {
            const bool isLast = key == &channel.keys.back();
            applyValue(skeleton, channel, isLast ? key->value : valueBetween(*key, *(key + 1), time), weight);
        }
    }
    // Names and draw orders cannot be blended, so they switch at once whatever the weight.
    for (const AttachmentChannel& channel : attachmentChannels) {
        if (const AttachmentChannel::Key* key = keyAt(channel.keys, time)) {
            skeleton.setAttachment(skeleton.slot(channel.slot), key->name);
        }
    }
    if (const DrawOrderKey* key = keyAt(drawOrders, time)) {
        skeleton.setDrawOrder(key->slots);
    }
}

} // namespace ravok
