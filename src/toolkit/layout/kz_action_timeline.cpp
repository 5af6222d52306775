/*
 * Adds copying, trimming, binding and key-frame editing to timeline actions. A timeline finds its
 * node by action tag among the descendants of a root, unless a single animation target is set,
 * which then receives all timelines. Binding happens when the action starts or when gotoFrame() is
 * called, and edits that look at a timeline's node work only after it. Named frame ranges select
 * the part of the action to copy, keep or measure.
 */
#include "toolkit/layout/kz_action_timeline.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/log.h"
#include "toolkit/layout/kz_layer_json.h"

namespace ravok {
namespace {

bool liesOutside(const Timeline& timeline, const FrameRange& range) {
    const std::vector<KeyFrame>& frames = timeline.getFrames();
    // Relies on key frames sorted by index. For a range from 10 to 20, keys at 2 and 9 lie
    // outside, while keys at 5 and 25 do not, since they span it. A timeline without keys never
    // counts as outside.
    return !frames.empty() && (frames.back().index < range.start || frames.front().index > range.end);
}

void shift(Timeline& timeline, const Vec2& offset) {
    for (KeyFrame& frame : timeline.getFrames()) {
        frame.vector += offset;
    }
}

} // namespace

KZActionTimeline* KZActionTimeline::create() {
    return autoreleased<KZActionTimeline>();
}

KZActionTimeline* KZActionTimeline::cloneWithoutTimelines() const {
    KZActionTimeline* copy = create();
    copy->setFrameCount(getFrameCount());
    copy->setTimeSpeed(getTimeSpeed());
    for (const FrameRange& range : getRanges()) {
        copy->addRange(range);
    }
    return copy;
}

KZActionTimeline* KZActionTimeline::clone() const {
    KZActionTimeline* copy = cloneWithoutTimelines();
    copy->getTimelines() = getTimelines();
    return copy;
}

KZActionTimeline* KZActionTimeline::cloneRange(const std::string& name, bool framesOnly) const {
    const FrameRange* range = findRange(name);
    KZActionTimeline* copy = cloneWithoutTimelines();
    for (const Timeline& timeline : getTimelines()) {
        // With an unknown name there is no range, and all timelines are copied.
        if (!range || !liesOutside(timeline, *range)) {
            copy->addTimeline(timeline);
        }
    }
    // The copy already has the same ranges, so the name is found there too. What is left to do is
    // trimming single frames when framesOnly is set.
    copy->removeOtherAnimationTimeline(name, framesOnly);
    return copy;
}

void KZActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool framesOnly) {
    const FrameRange* range = findRange(name);
    if (!range) {
        return;
    }
    std::erase_if(getTimelines(), [range](const Timeline& timeline) { return liesOutside(timeline, *range); });
    if (!framesOnly) {
        return;
    }
    for (Timeline& timeline : getTimelines()) {
        // This can empty a timeline without removing it: keys at 5 and 25 both go for a range from
        // 10 to 20. forEachPositionTimeline() therefore checks for empty timelines.
        std::erase_if(timeline.getFrames(), [range](const KeyFrame& frame) {
            return frame.index < range->start || frame.index > range->end;
        });
        timeline.rewind();
    }
}

float KZActionTimeline::getAnimationDuration(const std::string& name) const {
    if (name.empty()) {
        return framesToSeconds(getFrameCount());
    }
    const FrameRange* range = findRange(name);
    if (!range) {
        logMissing("animation", name);
        return 0.f;
    }
    // Counts the steps between the two ends, so a range from 10 to 20 lasts 10 frames, not 11.
    return framesToSeconds(range->end - range->start);
}

void KZActionTimeline::setAnimationTarget(Node* target) {
    m_animationTarget = target;
}

void KZActionTimeline::onStart() {
    TimelineAction::onStart();
    startWithTarget(getTarget());
}

void KZActionTimeline::startWithTarget(Node* root) {
    Node* const target = m_animationTarget.get();
    std::unordered_map<int, Node*> nodesByTag;
    if (!target) {
        // The root itself is not visited, so its own tag has no effect. If two nodes share a tag,
        // the later one visited wins.
        foreachNodeDescendant(root, [&](Node* node) { nodesByTag[actionTagOf(node)] = node; });
        // Tag 0 means untagged, so no timeline may be bound through it.
        nodesByTag.erase(0);
    }
    for (Timeline& timeline : getTimelines()) {
        // The lookup yields null for a tag that no node has, and the timeline is then bound to
        // null. Code that uses getNode() has to allow for this.
        timeline.bind(target ? target : nodesByTag[timeline.getActionTag()]);
    }
}

void KZActionTimeline::gotoFrame(Node* root, int frame) {
    // Binding comes first so that the frame is applied to the nodes under this root, without the
    // action having to run.
    startWithTarget(root);
    gotoFrameAndPause(frame);
}

void KZActionTimeline::stopAllNodeAction(Node* root) const {
    foreachNodeDescendant(root, [this](Node* node) {
        const int tag = actionTagOf(node);
        // Goes by tags alone and ignores a set animation target. Every action on a matching node
        // is stopped, not just this one.
        if (tag != 0 && std::ranges::find(getTimelines(), tag, &Timeline::getActionTag) != getTimelines().end()) {
            node->stopAllActions();
        }
    });
}

void KZActionTimeline::forEachPositionTimeline(const std::function<void(Timeline&)>& change) {
    for (Timeline& timeline : getTimelines()) {
        // Leaving out empty timelines here is what lets the callers use front() and back() without
        // checking. The rewind after the change is theirs for free as well.
        if (timeline.getProperty() == Timeline::Property::Position && !timeline.getFrames().empty()) {
            change(timeline);
            timeline.rewind();
        }
    }
}

void KZActionTimeline::setPositionFrameOffset(const Vec2& offset) {
    forEachPositionTimeline([&](Timeline& timeline) { shift(timeline, offset); });
}

void KZActionTimeline::setPositionFrameOffset(const std::string& nodeName, const Vec2& offset) {
    forEachPositionTimeline([&](Timeline& timeline) {
        // Timelines not bound to a node are passed over, so binding has to come before this call.
        if (timeline.getNode() && timeline.getNode()->getName() == nodeName) {
            shift(timeline, offset);
        }
    });
}

void KZActionTimeline::setPositionFrameRelative(const Node* node) {
    // Adds to the present key values, so a second call moves the frames again.
    setPositionFrameOffset(node->getPosition());
}

void KZActionTimeline::setFirstKeyframePosition() {
    forEachPositionTimeline([](Timeline& timeline) {
        if (const Node* node = timeline.getNode()) {
            timeline.getFrames().front().vector = node->getPosition();
        }
    });
}

void KZActionTimeline::setLastKeyframePosition(const Vec2& position) {
    forEachPositionTimeline([&](Timeline& timeline) { timeline.getFrames().back().vector = position; });
}

void KZActionTimeline::setKeyframePosition(int keyNumber, const Vec2& position) {
    forEachPositionTimeline([&](Timeline& timeline) {
        // The number is a place in the list of keys, not a frame index: with three keys, 0 to 2
        // are accepted and anything else is ignored.
        if (keyNumber >= 0 && keyNumber < std::ssize(timeline.getFrames())) {
            timeline.getFrames()[keyNumber].vector = position;
        }
    });
}

void KZActionTimeline::foreachNodeDescendant(Node* root, const std::function<void(Node*)>& visit) {
    for (Node* child : root->getChildren()) {
        visit(child);
        // A nested layout is visited itself, but its contents are not, so tags used inside it
        // cannot clash with those of the outer layout.
        if (!child->getChildren().empty() && !dynamic_cast<KZLayerJson*>(child)) {
            foreachNodeDescendant(child, visit);
        }
    }
}

int KZActionTimeline::actionTagOf(Node* node) {
    // Toolkit nodes have a field for the tag, while plain nodes keep it in their user data
    // pointer, where null reads as 0. The user data of such nodes must therefore not be used for
    // anything else.
    const KZBase* base = KZBase::convertToKZBase(node);
    return base ? base->getAnimationActionTag()
                : static_cast<int>(reinterpret_cast<std::intptr_t>(node->getUserData()));
}

void KZActionTimeline::setActionTagOf(Node* node, int tag) {
    if (KZBase* base = KZBase::convertToKZBase(node)) {
        base->setAnimationActionTag(tag);
    } else {
        // The number is stored as the pointer's value and never points to anything. Going through
        // intptr_t matches the way actionTagOf() reads it back.
        node->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(tag)));
    }
}

} // namespace ravok
