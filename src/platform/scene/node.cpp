/*
 * Implements placement, displayed colour, tree, life cycle, actions, timers and drawing for scene
 * graph nodes. Placement setters only mark the cached matrix stale, and the next reader rebuilds
 * it. Colour works the other way: a change is multiplied down the tree at once. Adding and
 * removing go through adopt and detach, which run the enter hooks if the parent is on stage and
 * the exit hooks if the child is. Hooks and actions can change the tree in mid-walk, so the loops
 * that run them work on copies and hold references.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <tuple>

#include "platform/action/action.h"
#include "platform/action/scheduler.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"

namespace ravok {

namespace {

constexpr const char* kLogTag = "Node";

// A protected node ranks just above its owner (0) and below every child whose z is 0.
constexpr std::uint64_t kProtectedNodeArrival = 1;

// The counter is raised before it is returned, so the first child gets 2 and ranks above a
// protected node. All nodes share it, which keeps two siblings from tying.
std::uint64_t nextArrival() {
    static std::uint64_t s_arrival = kProtectedNodeArrival;
    return ++s_arrival;
}

// 255 acts as one. The product is an int, so 255 * 255 does not overflow, and the division rounds
// down: 128 with 128 gives 16384 / 255 = 64.
std::uint8_t multiplyChannels(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

} // namespace

Node* Node::create() {
    return autoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAllCallbacks();
    // A child can outlive this node if something else holds a reference, and its parent pointer is
    // a plain one, so it is cleared here.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
    }
    if (m_protectedNode) {
        m_protectedNode->m_parent = nullptr;
    }
}

// Placement

void Node::setPosition(const Vec2& position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotationSkew(float xDegrees, float yDegrees) {
    m_rotationSkew = {xDegrees, yDegrees};
    m_transformStale = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    m_transformStale = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPoint = ignore;
    m_transformStale = true;
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_transformStale = true;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, m_contentSize});
}

const Affine& Node::getNodeToParentTransform() const {
    if (m_transformStale) {
        // Negated because rotation is clockwise, while sine and cosine turn counter-clockwise when
        // y is up.
        const float horizontal = -toRadians(m_rotationSkew.y);
        const float vertical = -toRadians(m_rotationSkew.x);
        m_transform = {std::cos(horizontal) * m_scale.x, std::sin(horizontal) * m_scale.x,
                       -std::sin(vertical) * m_scale.y, std::cos(vertical) * m_scale.y};

        const Vec2 anchor = getAnchorPointInPoints();
        // Moves the origin so that the anchor lands on the position. With a size of 100 x 50,
        // anchor (0.5, 0.5), scale 2 and position (10, 10), the shift is (-100, -50) and the
        // translation (-90, -40); the anchor at (50, 25) then maps to (10, 10).
        const Vec2 shift = (m_ignoreAnchorPoint ? anchor : Vec2{}) - m_transform.applyToVector(anchor);
        m_transform.tx = m_position.x + shift.x;
        m_transform.ty = m_position.y + shift.y;
        m_transformStale = false;
    }
    return m_transform;
}

Affine Node::getNodeToWorldTransform() const {
    Affine transform = getNodeToParentTransform();
    // Each ancestor's matrix goes on the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        transform = ancestor->getNodeToParentTransform() * transform;
    }
    return transform;
}

Affine Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Appearance

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::setOpacity(std::uint8_t opacity) {
    m_opacity = opacity;
    refreshDisplayedColor();
}

void Node::setColor(const Color3& color) {
    m_color = color;
    refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    m_cascadeOpacity = enabled;
    // The node's own displayed opacity does not depend on this flag, so only the children are
    // refreshed. The protected node takes its owner's opacity whatever the flag says.
    for (Node* child : m_children) {
        child->refreshDisplayedColor();
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    m_cascadeColor = enabled;
    for (Node* child : m_children) {
        child->refreshDisplayedColor();
    }
}

void Node::refreshDisplayedColor() {
    std::uint8_t opacity = m_opacity;
    Color3 color = m_color;
    if (m_parent) {
        const bool isProtected = m_parent->m_protectedNode.get() == this;
        if (isProtected || m_parent->m_cascadeOpacity) {
            opacity = multiplyChannels(opacity, m_parent->m_displayedOpacity);
        }
        if (isProtected || m_parent->m_cascadeColor) {
            const Color3 tint = m_parent->m_displayedColor;
            color = {multiplyChannels(color.r, tint.r), multiplyChannels(color.g, tint.g),
                     multiplyChannels(color.b, tint.b)};
        }
    }
    // Ends the walk where nothing changed, since the nodes below were computed from these same
    // values.
    if (opacity == m_displayedOpacity && color == m_displayedColor) {
        return;
    }

    // Stored before going down, because each child reads these values from its parent.
    m_displayedOpacity = opacity;
    m_displayedColor = color;
    onDisplayedColorChanged();
    if (m_cascadeOpacity || m_cascadeColor) {
        for (Node* child : m_children) {
            child->refreshDisplayedColor();
        }
    }
    if (m_protectedNode) {
        m_protectedNode->refreshDisplayedColor();
    }
}

void Node::setLocalZOrder(int z) {
    if (z == m_localZOrder) {
        return;
    }
    m_localZOrder = z;
    // A fresh number places the node after siblings of equal z. The early return above lets it
    // keep its place when z does not change.
    m_arrival = nextArrival();
    if (m_parent) {
        m_parent->m_childrenUnsorted = true;
    }
}

// Tree

Scene* Node::getScene() {
    return m_parent ? m_parent->getScene() : dynamic_cast<Scene*>(this);
}

void Node::sortAllChildren() {
    if (m_childrenUnsorted) {
        // std::sort may reorder equal elements, so it is the distinct arrival numbers that keep
        // siblings of one z in a fixed order. The (z, arrival) pairs (0, 5), (-1, 9), (0, 3)
        // become (-1, 9), (0, 3), (0, 5).
        std::sort(m_children.begin(), m_children.end(), [](const auto& a, const auto& b) {
            return std::tie(a->m_localZOrder, a->m_arrival) < std::tie(b->m_localZOrder, b->m_arrival);
        });
        m_childrenUnsorted = false;
    }
}

Node* Node::getChildByTag(int tag) const {
    // Tags may repeat. The first match in list order wins, and a sort can change that order.
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int z) {
    if (!child || child->m_parent || child == this) {
        logError(kLogTag, "\"%s\" cannot take a child that is null or already has a parent", m_name.c_str());
        return;
    }
    child->m_localZOrder = z;
    child->m_arrival = nextArrival();
    // Listed before adopt runs the enter hooks, so that code in them can already find or remove
    // the child.
    m_children.emplace_back(child);
    m_childrenUnsorted = true;
    adopt(*child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) {
        // Set first, because adding can run onEnter, which may look at the tag.
        child->setTag(tag);
    }
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) {
        child->setName(std::move(name));
    }
    addChild(child, z);
}

void Node::adopt(Node& child) {
    // onEnter may remove the child again, which could drop the last other reference before the
    // steps below are done.
    const RefPtr<Node> keepAlive(&child);
    child.m_parent = this;
    child.refreshDisplayedColor();
    if (m_running) {
        child.enterStage();
        child.finishTransition();
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) {
        m_parent->removeChild(this, cleanUp);
    }
}

void Node::removeChild(Node* child, bool cleanUp) {
    // The protected node also has this node as its parent but is not in the list, so it is turned
    // away here.
    if (!child || child->m_parent != this || child == m_protectedNode.get()) {
        return;
    }
    const RefPtr<Node> keepAlive(child);
    const auto found = std::ranges::find(m_children, child, &RefPtr<Node>::get);
    if (found == m_children.end()) {
        // The child's own exit hook is asking again, perhaps to move it elsewhere.
        child->m_parent = nullptr;
        return;
    }
    // The child leaves the list before its exit hooks run, while m_parent still names this node.
    // That combination is how the branch above recognises a second request from within a hook.
    m_children.erase(found);
    detach(*child, cleanUp);
}

void Node::detach(Node& child, bool cleanUp) {
    if (child.m_running) {
        child.onExitTransitionDidStart();
        child.onExit();
    }
    // A hook may have added the child to another node, or back to this one on stage. Cleaning up
    // or clearing the parent would then undo the new placement.
    const bool exitGaveItANewHome = child.m_running || (child.m_parent && child.m_parent != this);
    if (!exitGaveItANewHome) {
        if (cleanUp) {
            child.cleanup();
        }
        child.m_parent = nullptr;
    }
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    removeChild(getChildByTag(tag), cleanUp);
}

void Node::removeChildByName(std::string_view name, bool cleanUp) {
    removeChild(getChildByName(name), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    // An exit hook may release the last reference to this node, so self is tested before each
    // removal. The loop needs a copy because removeChild erases from m_children.
    const WeakPtr<Node> self(this);
    for (Node* child : std::vector(m_children)) {
        if (self) {
            removeChild(child, cleanUp);
        }
    }
}

Node* Node::getProtectedNode() {
    if (!m_protectedNode) {
        m_protectedNode = makeRef<Node>();
        m_protectedNode->m_arrival = kProtectedNodeArrival;
        m_protectedNode->setCascadeOpacityEnabled(true);
        m_protectedNode->setCascadeColorEnabled(true);
        // Comes after m_protectedNode is assigned, because refreshDisplayedColor compares against
        // it to recognise the protected node. The two cascade flags pass the owner's tint on to
        // the parts inside.
        adopt(*m_protectedNode);
    }
    return m_protectedNode;
}

// Life cycle

/// Hooks are game code that may add and remove nodes, so this walks a copy and skips whoever has left meanwhile.
template <typename Hook>
void Node::forEachChild(Hook hook) {
    std::vector<RefPtr<Node>> children = m_children;
    if (m_protectedNode) {
        children.push_back(m_protectedNode);
    }
    for (Node* child : children) {
        if (child->m_parent == this) {
            hook(*child);
        }
    }
}

void Node::enterStage() {
    // A sibling's hook may remove a child and add it again before the walk reaches it. It has then
    // entered through adopt and must not enter twice.
    if (!m_running) {
        onEnter();
    }
}

/// Once per stay: a node that was added during a fade has had the hook by the time the fade ends.
void Node::finishTransition() {
    if (m_running && !m_transitionFinished) {
        m_transitionFinished = true;
        onEnterTransitionDidFinish();
    }
}

void Node::onEnter() {
    // Set before the walk, so that a child added by a hook meanwhile enters through adopt.
    m_running = true;
    m_paused = false;
    m_transitionFinished = false;
    forEachChild([this](Node& child) {
        // A child's hook may take this node off stage, and the remaining children must then stay
        // off too.
        if (m_running) {
            child.enterStage();
        }
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild([](Node& child) { child.finishTransition(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared before the walk, so that a child added by an exit hook does not enter a node that is
    // leaving.
    m_running = false;
    forEachChild([](Node& child) {
        if (child.m_running) {
            child.onExit();
        }
    });
    if (m_onExitCallback && !Director::instance().isTearingDownScene()) {
        // Runs from a copy, since the callback may set another one on this node and so destroy the
        // function being executed.
        const auto callback = m_onExitCallback;
        callback();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node& child) { child.cleanup(); });
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) {
        logError(kLogTag, "\"%s\" cannot run a null action", m_name.c_str());
        return nullptr;
    }
    const RefPtr<Action> keepAlive(action);
    // The action may be running on another node. Stopping it there erases that node's reference,
    // and keepAlive carries the action across.
    if (action->isRunning()) {
        action->getTarget()->stopAction(action);
    }

    Scheduler& scheduler = Scheduler::instance();
    scheduler.animate(*this);
    m_actions.push_back(keepAlive);
    action->m_elapsedSeconds = 0.0;
    action->m_startTick = scheduler.m_tick;
    action->start(*this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) {
        action->setTag(tag);
    }
    return runAction(action);
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(m_actions, action, &RefPtr<Action>::get);
    if (found != m_actions.end()) {
        const RefPtr<Action> keepAlive(action);
        // Erased before stop is called, so code run from there no longer finds the action on this
        // node.
        m_actions.erase(found);
        action->stop();
    }
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag) {
    while (Action* action = getActionByTag(tag)) {
        stopAction(action);
    }
}

void Node::stopAllActions() {
    // The list is emptied first. An action started from within a stop goes into the new list and
    // is not stopped by this loop.
    for (Action* action : std::exchange(m_actions, {})) {
        action->stop();
    }
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find(m_actions, tag, &Action::getTag);
    return found == m_actions.end() ? nullptr : found->get();
}

void Node::stepActions(float dt, std::uint64_t tick) {
    for (Action* action : std::vector(m_actions)) {
        // Tested anew for each action, as the one before may have paused the node, removed it or
        // moved an action to another target. An action started in tick 7 is skipped in tick 7 and
        // gets its first dt in tick 8.
        if (isActive() && action->getTarget() == this && action->m_startTick != tick) {
            action->m_elapsedSeconds += dt;
            action->advanceTo(action->m_elapsedSeconds);
        }
        if (!action->isRunning()) {
            stopAction(action);
        }
    }
}

// Timers

void Node::schedule(std::string_view key, float intervalSeconds, std::function<void(float)> callback) {
    Scheduler::instance().addTimer(this, this, key, intervalSeconds, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delaySeconds, std::function<void()> callback) {
    Scheduler::instance().addTimer(this, this, key, delaySeconds, false,
                                   [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::instance().isScheduled(this, key);
}

void Node::scheduleUpdate(int priority) {
    // The callback holds a bare pointer to the node, so it must be gone before the node is; the
    // destructor calls unscheduleAllCallbacks for this.
    Scheduler::instance().scheduleUpdate(
        this, [this](float dt) { update(dt); }, priority, this);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::unscheduleAllCallbacks() {
    // Spares a node without jobs the call to the scheduler.
    if (std::exchange(m_ownsJobs, false)) {
        Scheduler::instance().forget(*this);
    }
}

// Drawing

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!m_visible) {
        return;
    }
    // The first loop stops at the first z of 0 or more, so it relies on this sort. Children with z
    // -1, 0 and 2 draw as -1, this node, the protected node, 0, 2.
    sortAllChildren();
    const Affine nodeToWorld = parentToWorld * getNodeToParentTransform();

    std::size_t index = 0;
    for (; index < m_children.size() && m_children[index]->m_localZOrder < 0; ++index) {
        m_children[index]->visit(renderer, nodeToWorld);
    }
    // Set right before drawing, because the children visited above have put their own value there.
    renderer.setGlobalZ(m_globalZOrder);
    draw(renderer, nodeToWorld);
    if (m_protectedNode) {
        m_protectedNode->visit(renderer, nodeToWorld);
    }
    for (; index < m_children.size(); ++index) {
        m_children[index]->visit(renderer, nodeToWorld);
    }
}

} // namespace ravok
