#pragma once

#include <functional>
#include <string>

#include "framework/nodes/mf_get.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {

/// A tool that the child picks up, works with and lets go of: a node of the layout whose children name its places.
/// "tool" is its picture, "offset" (or "pos") the point that is held, "shot" the point that works and "collision" the
/// area that works. This is a handle: the layout owns the nodes.
///
///     init:       m_towel = DraggedTool(m_layout->getSubLayer("towel"));
///     stepEnter:  playTimeline(m_layout, "towelIn", [this] { m_towel.arm({.touchAble = ..., .touchEnded = ...}); });
///     touchAble:  m_towel.grab(event->touch);
///     touchEnded: m_towel.putBack();
///     when done:  m_towel.disable(); m_towel.flyOut(DraggedTool::Exit::Vertical, [this] { stepExit(true); });
class DraggedTool {
public:
    static constexpr float kFlyOutSeconds = 0.5f;

    /// The touch callbacks. Without `willMoveTo` the tool simply follows the finger.
    struct Handlers {
        KZBase::TouchPredicate touchAble = {};
        KZBase::TouchPredicate willMoveTo = {};
        KZBase::TouchCallback moving = {};
        KZBase::TouchCallback touchEnded = {};
    };
    /// The axis along which a finished tool goes back to where the layout keeps it.
    enum class Exit { Horizontal, Vertical };

    DraggedTool() = default;
    /// Make it while the tool still lies where the layout put it. With an empty `gripName` it is held by its position.
    explicit DraggedTool(KZBase* base, const std::string& gripName = "offset");

    /// False when the tool or its grip point is missing.
    explicit operator bool() const { return m_base != nullptr; }
    KZBase* base() const { return m_base; }
    Node* node() const { return m_base->nodeInstance(); }
    /// A child of the tool; null, and reported, when there is none of that name and class.
    template <class T = Node>
    T* part(const std::string& name) const {
        return dynamic_cast<T*>(MFGet::node(name, node()));
    }

    /// From the tool's position to the point that is held, in the world.
    Vec2 getGripOffset() const { return m_gripOffset; }
    void setGripOffset(Vec2 offset) { m_gripOffset = offset; }
    /// Its position in the layout file, usually out of sight.
    Vec2 getHome() const { return m_home; }
    /// The position at which the tool is held by that finger.
    Vec2 positionUnder(const Touch& touch) const;

    // In the world.
    Vec2 getGripPoint() const;
    Vec2 getShotPoint() const;
    Rect getCollisionRect(const std::string& name = "collision") const;

    /// Makes its present pose the one that it rests in, and lets the child take it.
    void arm(Handlers handlers);
    /// Stops whatever the tool was doing and slips it under the finger. An empty key is silent.
    void grab(const Touch& touch, const std::string& soundKey = "common:click");
    /// Stops whatever the tool was doing and takes it back to its resting place.
    void putBack();
    /// The same, but it takes no touch on the way.
    void putBackLocked(std::function<void()> onBack = {});
    /// Takes it out of the child's hand, with no `touchEnded`, and refuses further touches.
    void disable();
    /// Stops whatever the tool was doing; it then takes a run-up and leaves.
    void flyOut(Exit exit, std::function<void()> onGone);
    void flyOutTo(Vec2 position, std::function<void()> onGone);
    /// Takes it out of the child's hand for good, and whisks it off to the right of the screen.
    void dartOff(const Rect& screen);

private:
    KZBase* m_base = nullptr;
    Vec2 m_gripOffset;
    Vec2 m_home;
};

} // namespace ravok
