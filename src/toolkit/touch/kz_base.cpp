// The mixin's settings, callbacks and listeners. Its other concerns are in the kz_base_*.cpp files.

#include "toolkit/touch/kz_base.h"

#include "platform/action/scheduler.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/node.h"

namespace ravok {
namespace {

// Both take the callback by value, because it may replace itself while it runs.

void notify(KZBase::TouchCallback callback, Node* node, KZTouchEvent* event) {
    if (callback) {
        callback(node, event);
    }
}

// Without a callback the answer is yes, so a node that installs none refuses nothing.
bool ask(KZBase::TouchPredicate callback, Node* node, KZTouchEvent* event) {
    return !callback || callback(node, event);
}

} // namespace

KZBase::KZBase(Node& node) : m_node(node) {}

KZBase::~KZBase() {
    // The listeners' handlers hold this object by plain pointer, and the scheduler knows it by its
    // address, so both must let go before it is destroyed.
    resetVariable();
    removeTouchEventListener();
    if (m_knownToScheduler) {
        Scheduler::instance().unscheduleAll(this);
    }
}

KZBase* KZBase::convertToKZBase(Node* node) {
    // KZBase is no base of Node, so this casts sideways and depends on the object's run-time type.
    return dynamic_cast<KZBase*>(node);
}

// The result is a separate list, so callers do not loop over the live child list. Its plain
// pointers do not keep the children alive.
std::vector<KZBase*> KZBase::toolkitChildren(const Node* node) {
    std::vector<KZBase*> children;
    for (Node* child : node->getChildren()) {
        if (KZBase* base = convertToKZBase(child)) {
            children.push_back(base);
        }
    }
    return children;
}

KZInstanceType KZBase::nodeKZInstanceType(Node* node) {
    const KZBase* base = convertToKZBase(node);
    return base ? base->getKZInstanceType() : KZInstanceType::None;
}

void KZBase::setOnClick(TouchCallback callback) {
    m_on.click = std::move(callback);
    // Clearing one callback leaves the node clickable while the other remains. The result also
    // overwrites whatever setClickAble was given before.
    setClickAble(m_on.click || m_on.doubleClick);
}

void KZBase::setOnDoubleClick(TouchCallback callback) {
    m_on.doubleClick = std::move(callback);
    setClickAble(m_on.click || m_on.doubleClick);
}

void KZBase::setOnWillMoveTo(TouchPredicate callback) {
    m_on.willMoveTo = std::move(callback);
    // Any one of the three drag callbacks keeps dragging on, so clearing this one may change
    // nothing.
    setMoveAble(m_on.hasDragCallback());
}

void KZBase::setOnMoving(TouchCallback callback) {
    m_on.moving = std::move(callback);
    setMoveAble(m_on.hasDragCallback());
}

void KZBase::setOnMoveEnded(TouchCallback callback) {
    m_on.moveEnded = std::move(callback);
    setMoveAble(m_on.hasDragCallback());
}

// The default doEvent hooks are where the installed callbacks run, so an override that does not
// call its base version silences the callback.
bool KZBase::doEventTouchAble(Node* node, KZTouchEvent* event) {
    return ask(m_on.touchAble, node, event);
}

void KZBase::doEventClick(Node* node, KZTouchEvent* event) {
    notify(m_on.click, node, event);
}

void KZBase::doEventDblClick(Node* node, KZTouchEvent* event) {
    notify(m_on.doubleClick, node, event);
}

bool KZBase::doEventWillMoveTo(Node* node, KZTouchEvent* event) {
    return ask(m_on.willMoveTo, node, event);
}

void KZBase::doEventMoving(Node* node, KZTouchEvent* event) {
    notify(m_on.moving, node, event);
}

void KZBase::doEventMoveEnded(Node* node, KZTouchEvent* event) {
    notify(m_on.moveEnded, node, event);
}

void KZBase::doEventTouchEnded(Node* node, KZTouchEvent* event) {
    notify(m_on.touchEnded, node, event);
}

void KZBase::doEventTouchCancelled(Node* node, KZTouchEvent* event) {
    notify(m_on.touchCancelled, node, event);
}

void KZBase::doEventSelected(Node* node, bool selected) {
    // The local copy does what the by-value parameter does in notify.
    if (const SelectedCallback callback = m_on.selected) {
        callback(node, selected);
    }
}

// Switching off only clears the flag and leaves the listener registered. isTouchable turns false
// once both clicking and dragging are off.
void KZBase::setClickAble(bool on) {
    m_clickAble = on;
    if (on) {
        listenIfRunning();
    }
}

void KZBase::setMoveAble(bool on) {
    m_moveAble = on;
    if (on) {
        listenIfRunning();
    }
}

void KZBase::setEnabled(bool enabled, bool children) {
    m_enabled = enabled;
    if (children) {
        // The walk passes from toolkit child to toolkit child, so a plain engine node in between
        // ends that branch.
        for (KZBase* child : toolkitChildren(&m_node)) {
            child->setEnabled(enabled, true);
        }
    }
}

void KZBase::setTouchSwallowsTouches(bool on) {
    m_swallowsTouches = on;
    // The stored flag serves listeners made later; one that already exists must be told here.
    if (m_touchListener) {
        m_touchListener->swallowsTouches = on;
    }
}

void KZBase::setTouchPriority(int priority) {
    // Priority 0 with a live listener means that it was registered by the node's place in the
    // scene. The call is then dropped before the field changes, so m_touchPriority still tells how
    // the listener was added. Called before there is a listener, the value is stored for
    // registerListener.
    if (m_touchPriority == 0 && (m_touchListener || m_multiTouchListener)) {
        return;
    }
    m_touchPriority = priority;
    if (m_touchListener) {
        EventDispatcher::instance().setPriority(m_touchListener, priority);
    }
    if (m_multiTouchListener) {
        EventDispatcher::instance().setPriority(m_multiTouchListener, priority);
    }
}

void KZBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    m_customTouchRect = rect;
    // This mode decides whether the custom rectangle counts. cancelCustomizeTouchRect changes the
    // mode alone and leaves the rectangle stored.
    m_touchArea = inNodeSpace ? TouchArea::CustomInNode : TouchArea::CustomInWorld;
}

bool KZBase::isTouchable() const {
    // m_invisibleTouchAble waives the visibility test only; the node must still be enabled and
    // clickable or draggable.
    return (m_clickAble || m_moveAble) && m_enabled && (m_invisibleTouchAble || m_node.isVisibleInTree());
}

bool KZBase::takesTouches() const {
    return m_touchListener && m_node.isActive() && isTouchable();
}

Rect KZBase::getTouchRectInWorld() const {
    if (m_touchArea == TouchArea::CustomInWorld) {
        return m_customTouchRect;
    }
    return m_node.getNodeToWorldTransform().apply(touchRectInNode());
}

// The point is brought into node space instead of being tested against the world box, so the empty
// corners around a rotated node do not count. With the node's origin at world (100, 50) and a
// scale of 2, a touch at (150, 70) becomes (25, 10), which lies inside a 40x20 content size.
bool KZBase::containsTouchLocation(const Touch& touch) const {
    if (m_touchArea == TouchArea::CustomInWorld) {
        return m_customTouchRect.contains(touch.location);
    }
    // A node that is scaled to nothing covers nothing.
    const Affine toWorld = m_node.getNodeToWorldTransform();
    return toWorld.determinant() != 0.f && touchRectInNode().contains(toWorld.inverse().apply(touch.location));
}

// getTouchRectInWorld and containsTouchLocation deal with CustomInWorld before they call this;
// here it would give the content rectangle.
Rect KZBase::touchRectInNode() const {
    return m_touchArea == TouchArea::CustomInNode ? m_customTouchRect : getContentRectInNode();
}

Size KZBase::getContentScaleSize() const {
    // Counts the node's own scale but not its parents', unlike getContentRectInWorld.
    return m_node.getContentSize() * m_node.getScale();
}

Rect KZBase::getContentRectInNode() const {
    return {{}, m_node.getContentSize()};
}

Rect KZBase::getContentRectInWorld() const {
    return m_node.getNodeToWorldTransform().apply(getContentRectInNode());
}

void KZBase::doOnEnter() {
    autoAddTouchEventListener();
}

void KZBase::doOnExit() {
    // With automatic registration off, the listeners and the touch state outlast the exit, until
    // removeTouchEventListener or the destructor clears them.
    if (m_autoRegister) {
        // Needed on its own, because removeTouchEventListener resets the touch only when there is
        // a one-finger listener.
        resetVariable();
        removeTouchEventListener();
    }
}

void KZBase::setAutoRegisterTouchEventListener(bool on, bool children) {
    // Adds or removes no listener by itself; the flag is read when the node next enters or exits,
    // or when a touch ability is switched on.
    m_autoRegister = on;
    if (children) {
        for (KZBase* child : toolkitChildren(&m_node)) {
            child->setAutoRegisterTouchEventListener(on, true);
        }
    }
}

void KZBase::listenIfRunning() {
    // Outside the scene there is nothing to do yet, as doOnEnter registers from the same flags.
    if (m_node.isRunning()) {
        autoAddTouchEventListener();
    }
}

void KZBase::autoAddTouchEventListener() {
    if (m_autoRegister) {
        addTouchEventListener(m_clickAble || m_moveAble, m_zoomAble || m_rotateAble);
    }
}

// Each kind of listener is made once, so this can run again whenever another ability is switched
// on and adds only what is lacking.
void KZBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    // The dispatcher keeps a listener's owner alive during a call, but a listener of fixed priority has no owner.
    const auto keepingAlive = [this](auto handler) {
        // The generic parameter lets one wrapper serve both a single touch and a list of them, and
        // the return passes on the answer of touchBegan. Calling through the member pointer still
        // reaches a subclass's override.
        return [this, handler](const auto& touches) {
            const RefPtr<Node> alive = &m_node;
            return (this->*handler)(touches);
        };
    };
    if (oneByOne && !m_touchListener) {
        m_touchListener = makeRef<TouchListener>();
        m_touchListener->swallowsTouches = m_swallowsTouches;
        m_touchListener->onBegan = keepingAlive(&KZBase::touchBegan);
        m_touchListener->onMoved = keepingAlive(&KZBase::touchMoved);
        m_touchListener->onEnded = keepingAlive(&KZBase::touchEnded);
        m_touchListener->onCancelled = keepingAlive(&KZBase::touchCancelled);
        registerListener(m_touchListener);
    }
    if (allAtOnce && !m_multiTouchListener) {
        m_multiTouchListener = makeRef<MultiTouchListener>();
        m_multiTouchListener->onBegan = keepingAlive(&KZBase::touchesBegan);
        m_multiTouchListener->onMoved = keepingAlive(&KZBase::touchesMoved);
        m_multiTouchListener->onEnded = keepingAlive(&KZBase::touchesEnded);
        m_multiTouchListener->onCancelled = keepingAlive(&KZBase::touchesCancelled);
        registerListener(m_multiTouchListener);
    }
}

void KZBase::registerListener(EventListener* listener) {
    // The choice made here is the one that setTouchPriority later infers from m_touchPriority.
    if (m_touchPriority == 0) {
        EventDispatcher::instance().addListener(listener, &m_node);
    } else {
        EventDispatcher::instance().addListenerWithPriority(listener, m_touchPriority);
    }
}

// Both pointers are cleared on the way, so a second call does nothing and the destructor may
// follow doOnExit.
void KZBase::removeTouchEventListener() {
    if (m_touchListener) {
        EventDispatcher::instance().removeListener(m_touchListener);
        m_touchListener.reset();
        // The end of a touch in progress can no longer arrive, and the lock must not wait for it.
        resetVariable();
    }
    if (m_multiTouchListener) {
        EventDispatcher::instance().removeListener(m_multiTouchListener);
        m_multiTouchListener.reset();
    }
}

} // namespace ravok
