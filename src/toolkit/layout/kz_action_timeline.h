#pragma once

#include <functional>
#include <string>

#include "platform/action/timeline_action.h"

namespace ravok {

class Json;

/// The animation of a layout. The layout keeps one as its master, and every play is a clone of that.
///
/// A play shows and fires nothing before the next tick, so it is set up after the call that starts it:
///
///     KZActionTimeline* play = layout->playAnimationOnly("barIn");
///     play->setPositionFrameOffset(edgeOffset);
///     play->setLastFrameCallback([this] { onBarIn(); });
class KZActionTimeline : public TimelineAction {
public:
    /// The action tag of every layout animation.
    static constexpr int kActionTag = 32019;

    static KZActionTimeline* create();
    /// Reads the content block of a layout file; null when it has no animation.
    static KZActionTimeline* createActionTimeline(const Json& content);

    /// Has the same timelines and ranges, but no callbacks, target or tag.
    KZActionTimeline* clone() const;
    /// A clone that is cut as by `removeOtherAnimationTimeline`, without copying what the cut drops.
    KZActionTimeline* cloneRange(const std::string& name, bool framesOnly) const;
    /// Drops the timelines whose keys all lie before or all after the named range, and with `framesOnly` also every key
    /// outside it. An unknown name drops nothing.
    void removeOtherAnimationTimeline(const std::string& name, bool framesOnly);

    /// In seconds: of the named range (0 if there is none), or with no name of the whole animation.
    float getAnimationDuration(const std::string& name = {}) const;

    /// Makes every timeline move this one node, in place of the nodes that have their action tags.
    void setAnimationTarget(Node* target);
    /// Binds the timelines to the animation target, or else to the descendants of `root` by their action tags.
    void startWithTarget(Node* root);
    /// Binds, and shows that frame without playing.
    void gotoFrame(Node* root, int frame);
    /// Stops the actions of every descendant of `root` that this animation moves.
    void stopAllNodeAction(Node* root) const;

    // These change the position keys of this action alone.

    void setPositionFrameOffset(const Vec2& offset);
    /// Only for the node of that name.
    void setPositionFrameOffset(const std::string& nodeName, const Vec2& offset);
    /// Adds the node's position to every key.
    void setPositionFrameRelative(const Node* node);
    /// Makes each node start from where it is now.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(const Vec2& position);
    void setKeyframePosition(int keyNumber, const Vec2& position);

    /// Depth first, parents before their children. A nested layout is visited, but not its content.
    static void foreachNodeDescendant(Node* root, const std::function<void(Node*)>& visit);
    /// The number that ties a node to its timelines; 0 for none.
    static int actionTagOf(Node* node);
    static void setActionTagOf(Node* node, int tag);

protected:
    void onStart() override;

private:
    KZActionTimeline* cloneWithoutTimelines() const;
    void forEachPositionTimeline(const std::function<void(Timeline&)>& change);

    WeakPtr<Node> m_animationTarget;
};

} // namespace ravok
