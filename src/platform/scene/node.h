#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace ravok {

class Action;
class Renderer;
class Scene;

/// An element of the scene graph: a transform, a colour, children, and the actions and timers that animate it.
///
/// y is up and rotation is clockwise in degrees. A parent owns its children.
/// Actions, timers and listeners of a node wait while it is off stage; visibility only affects drawing.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();

    Node();
    ~Node() override;

    /// Second phase of construction, for subclasses whose set-up calls virtual functions or can fail.
    virtual bool init() { return true; }

    // Identity

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    Ref* getUserObject() const { return m_userObject.get(); }
    void setUserObject(Ref* object) { m_userObject = object; }

    // Placement

    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    /// Every change of position comes through here.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }

    /// The x scale, for nodes that are scaled evenly.
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    /// Rotation is the pair of rotation skews: the x one turns the node's vertical axis, the y one its horizontal axis.
    float getRotation() const { return m_rotationSkew.x; }
    float getRotationSkewX() const { return m_rotationSkew.x; }
    float getRotationSkewY() const { return m_rotationSkew.y; }
    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    void setRotationSkew(float xDegrees, float yDegrees);
    void setRotationSkewX(float degrees) { setRotationSkew(degrees, m_rotationSkew.y); }
    void setRotationSkewY(float degrees) { setRotationSkew(m_rotationSkew.x, degrees); }

    /// The pivot of scaling and rotation, as a fraction of the content size.
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    void setAnchorPoint(const Vec2& anchor);
    /// When set, the position places the bottom left corner and the anchor is only the pivot.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPoint; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& size);

    /// The box round the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // Appearance

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    std::uint8_t getOpacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity);
    const Color3& getColor() const { return m_color; }
    void setColor(const Color3& color);
    /// What to draw with: the node's own value times its parent's displayed one,
    /// if the parent cascades.
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    const Color3& getDisplayedColor() const { return m_displayedColor; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled);

    int getLocalZOrder() const { return m_localZOrder; }
    /// A changed z puts the node above the siblings that already have that z.
    void setLocalZOrder(int z);
    /// Overrides the tree order for this node alone, not for its children.
    float getGlobalZOrder() const { return m_globalZOrder; }
    void setGlobalZOrder(float z) { m_globalZOrder = z; }

    // Tree

    Node* getParent() const { return m_parent; }
    /// The scene at the root of this node's tree, or null.
    Scene* getScene();
    /// In the order of the last draw, with later additions at the end. Copy the list before adding or removing.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    /// Puts the children in drawing order now.
    void sortAllChildren();

    /// Direct children only; null if there is none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <typename T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <typename T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    /// The child keeps its own z. Null, or a node that has a parent, is refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);

    /// Clean-up stops the actions and timers of the removed tree; without it they
    /// resume when it is added again.
    void removeFromParent(bool cleanUp = true);
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeChildByName(std::string_view name, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);

    /// A holder for a widget's own parts (background, title), made on first use.
    /// It is not among the children, but moves, fades, enters and exits with this
    /// node, and draws right after it.
    Node* getProtectedNode();
    bool hasProtectedNode() const { return m_protectedNode.get() != nullptr; }

    // Life cycle. An override calls the base, which passes the hook on to the children.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();

    /// Called when the node is taken off a stage that stays, and not when its whole scene is torn down.
    void setOnExitCallback(std::function<void()> callback) { m_onExitCallback = std::move(callback); }

    // Actions (made by the functions of platform/action/actions.h)

    /// Starts the action, or restarts it if it is running. It first moves on the
    /// next tick.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    /// Tags are not unique: this stops the oldest action that has the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }

    // Timers. Scheduling a key that is in use restarts it with the new callback and time.

    /// Repeats until unscheduled; an interval of 0 is every frame. The callback gets the seconds since its last call.
    void schedule(std::string_view key, float intervalSeconds, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delaySeconds, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Has `update` called every frame, after the actions and before the timers;
    /// lower priorities go first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float /*dt*/) {}

    /// Holds this node's actions, timers and listeners (not its children's) until
    /// `resume` or its next entry.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    /// Whether actions, timers and listeners run now.
    bool isActive() const { return m_running && !m_paused; }

    // Drawing

    /// Draws the node and its children, unless it is hidden. To draw a node by hand, pass the identity.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*nodeToWorld*/) {}

protected:
    /// Called when the displayed colour or opacity has changed.
    virtual void onDisplayedColorChanged() {}

private:
    friend class Scheduler;
    friend class EventDispatcher;

    template <typename Hook>
    void forEachChild(Hook hook);
    void enterStage();
    void finishTransition();
    void adopt(Node& child);
    void detach(Node& child, bool cleanUp);
    void refreshDisplayedColor();
    void stepActions(float dt, std::uint64_t tick);

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    RefPtr<Node> m_protectedNode;
    std::vector<RefPtr<Action>> m_actions;

    Vec2 m_position;
    Vec2 m_scale{1.f, 1.f};
    Vec2 m_rotationSkew;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    mutable Affine m_transform;

    std::string m_name;
    int m_tag = kNoTag;
    void* m_userData = nullptr;
    RefPtr<Ref> m_userObject;
    std::function<void()> m_onExitCallback;

    int m_localZOrder = 0;
    float m_globalZOrder = 0.f;
    std::uint64_t m_arrival = 0; ///< Orders siblings of equal z.

    Color3 m_color{255, 255, 255};
    Color3 m_displayedColor{255, 255, 255};
    std::uint8_t m_opacity = 255;
    std::uint8_t m_displayedOpacity = 255;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    bool m_visible = true;
    bool m_ignoreAnchorPoint = false;
    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_paused = false;
    bool m_childrenUnsorted = false;
    bool m_animated = false; ///< In the scheduler's list of nodes with actions.
    bool m_ownsJobs = false; ///< May have timers or an update in the scheduler.
    mutable bool m_transformStale = true;
};

} // namespace ravok
