/*
 * Works out what value a node should have at a given frame from the keys of one property.
 * Construction sorts the keys and `bind` attaches the node weakly, so a destroyed node merely
 * turns `apply` into a no-op. `apply` finds the keys around the frame, and `write` either blends
 * them or holds the earlier one. The held key is remembered, so a steady value is not written
 * again until a glide or `rewind` clears it.
 */
#include "platform/action/timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/sprite.h"

namespace ravok {
namespace {

constexpr size_t kCurveNumbers = 8;

float followCurve(const std::vector<float>& curve, float time) {
    return cubicBezierHeight({curve[0], curve[1]}, {curve[2], curve[3]}, {curve[4], curve[5]}, {curve[6], curve[7]},
                             time);
}

float easedProgress(const KeyFrame& from, const KeyFrame& to, float frame) {
    // With keys at 10 and 20, frame 15 gives 0.5. The divisor is not zero, because `apply` passes
    // a `from` at or before the frame and a `to` strictly after it.
    const float time = (frame - from.index) / (static_cast<float>(to.index) - from.index);
    return from.curve.size() >= kCurveNumbers ? followCurve(from.curve, time) : applyEasing(from.easing, time);
}

void showTexture(Node& node, const std::string& name) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || name.empty()) {
        return;
    }
    if (const SpriteFrame* frame = SpriteFrameCache::instance().findSpriteFrame(name)) {
        sprite->setSpriteFrame(*frame);
    } else if (!sprite->setTexture(name)) {
        logMissing("file", name);
    }
}

} // namespace

Timeline::Timeline(int actionTag, Property property, std::vector<KeyFrame> frames)
    : m_actionTag(actionTag), m_property(property), m_frames(std::move(frames)) {
    // The binary search in `apply` needs this order, so code that edits the keys through
    // `getFrames` must keep it. The sort is stable: of two keys on one frame, the one given last
    // wins.
    std::ranges::stable_sort(m_frames, {}, &KeyFrame::index);
}

Node* Timeline::getNode() const {
    return m_node.get();
}

void Timeline::bind(Node* node) {
    m_node = node;
    rewind();
}

void Timeline::apply(float frame) {
    Node* node = m_node.get();
    if (!node || m_frames.empty()) {
        return;
    }
    // With keys at 0, 10 and 20, frame 10 finds 20 here, which makes the key at 10 current. Ahead
    // of the first key both iterators are equal, and that key's value holds.
    const auto next = std::ranges::upper_bound(m_frames, frame, {},
                                               [](const KeyFrame& key) { return static_cast<float>(key.index); });
    const auto current = next == m_frames.begin() ? next : next - 1;
    const int key = static_cast<int>(current - m_frames.begin());
    if (current != next && next != m_frames.end() && glides(*current, *next)) {
        // Forgetting the shown key makes the hold that follows a glide write its exact value.
        m_shownKey = kNoKey;
        write(*node, *current, *next, easedProgress(*current, *next, frame));
    } else if (key != m_shownKey) {
        m_shownKey = key;
        write(*node, *current, *current, 0.f);
    }
}

bool Timeline::glides(const KeyFrame& from, const KeyFrame& to) const {
    // Of the properties that use `number`, only opacity blends; visibility and z-order step from
    // key to key.
    const bool differs = from.vector != to.vector || from.color != to.color ||
                         (m_property == Property::Opacity && from.number != to.number);
    return from.tween && differs;
}

void Timeline::write(Node& node, const KeyFrame& from, const KeyFrame& to, float progress) const {
    const Vec2 vector = from.vector.lerp(to.vector, progress);
    switch (m_property) {
    case Property::Position:
        node.setPosition(vector);
        break;
    case Property::Scale:
        node.setScale(vector.x, vector.y);
        break;
    case Property::RotationSkew:
        node.setRotationSkew(vector.x, vector.y);
        break;
    case Property::AnchorPoint:
        node.setAnchorPoint(vector);
        break;
    case Property::Color:
        node.setColor({mixChannel(from.color.r, to.color.r, progress), mixChannel(from.color.g, to.color.g, progress),
                       mixChannel(from.color.b, to.color.b, progress)});
        break;
    case Property::Opacity:
        node.setOpacity(mixChannel(from.number, to.number, progress));
        break;
    case Property::Visible:
        node.setVisible(from.number != 0);
        break;
    case Property::ZOrder:
        node.setLocalZOrder(from.number);
        break;
    case Property::Texture:
        showTexture(node, from.text);
        break;
    case Property::Event:
    case Property::Cue:
        break;
    }
}

} // namespace ravok
