/*
 * Queues touches and keys as they are posted and hands them to listeners when deliverInput runs;
 * custom events go out at once. For each event orderedListeners takes a sorted snapshot, and
 * notify calls the callbacks one by one. A touch is offered to touch listeners in turn, and those
 * that accept it become claimants of its Finger and get its moves and its end. Multi-touch
 * listeners hear of touches nobody swallowed. Callbacks may add or remove listeners and cancel
 * touches, so the code works on copies and checks registration and fingers again after calls.
 */
#include "platform/input/event_dispatcher.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/director.h"
#include "platform/scene/node.h"

namespace ravok {

namespace {

// Puts the local z above the low 32 bits of a path entry, leaving those to the arrival number.
constexpr std::int64_t kArrivalsPerZ = std::int64_t{1} << 32;

/// A listener's place in the order of asking.
struct Rank {
    int priority = 0;
    // false sorts before true, which puts node listeners ahead of fixed ones of priority 0.
    bool isFixed = true;
    float globalZ = 0.f;
    std::vector<std::int64_t> drawingPath;

    /// Lower priorities first, nodes before the fixed priority 0, and among nodes the one that is drawn last.
    bool operator<(const Rank& other) const {
        // globalZ and drawingPath are taken from the opposite side, which reverses their order: a
        // node with globalZ 2 is asked before one with 1.
        return std::tie(priority, isFixed, other.globalZ, other.drawingPath) <
               std::tie(other.priority, other.isFixed, globalZ, drawingPath);
    }
};

} // namespace

EventDispatcher& EventDispatcher::instance() {
    return Director::instance().events();
}

// Listeners

void EventDispatcher::add(EventListener* listener, Node* owner, int priority) {
    if (!listener || listener->m_registered) {
        return;
    }
    // A listener whose node has died still has m_hasOwner set while m_owner has become null. Such
    // leftovers are cleared out whenever a listener is added.
    removeListenersIf([](const EventListener& other) { return other.m_hasOwner && !other.m_owner; });
    listener->m_owner = owner;
    listener->m_hasOwner = owner != nullptr;
    listener->m_priority = priority;
    listener->m_registered = true;
    m_listeners.emplace_back(listener);
}

void EventDispatcher::addListener(EventListener* listener, Node* owner) {
    // With a null owner this registers a fixed listener of priority 0.
    add(listener, owner, 0);
}

void EventDispatcher::addListenerWithPriority(EventListener* listener, int priority) {
    add(listener, nullptr, priority);
}

CustomListener* EventDispatcher::addCustomListener(std::string name, CustomListener::Callback callback, Node* owner) {
    CustomListener* listener = CustomListener::create(std::move(name), std::move(callback));
    add(listener, owner, 0);
    return listener;
}

void EventDispatcher::setPriority(EventListener* listener, int priority) {
    // Listeners with a node are ranked by drawing order, so a priority is ignored for them. A
    // change counts from the next event on, since a running delivery keeps its own order.
    if (listener && !listener->m_hasOwner) {
        listener->m_priority = priority;
    }
}

// Listeners are first marked unregistered and then erased by that mark. The mark also reaches
// deliveries already under way, because notify tests it before calling.
template <typename Predicate>
void EventDispatcher::removeListenersIf(Predicate predicate) {
    // They die only once the list is consistent: a callback may hold a node whose destructor removes listeners.
    std::vector<RefPtr<EventListener>> removed;
    for (EventListener* listener : m_listeners) {
        if (predicate(*listener)) {
            listener->m_registered = false;
            removed.emplace_back(listener);
        }
    }
    std::erase_if(m_listeners, [](const auto& listener) { return !listener->m_registered; });
    // A removed listener also gives up the touches it had claimed and hears neither their moves
    // nor their end.
    for (Finger& finger : m_fingers) {
        std::erase_if(finger.claimants, [](const auto& listener) { return !listener->m_registered; });
    }
}

void EventDispatcher::removeListener(EventListener* listener) {
    removeListenersIf([&](const EventListener& other) { return &other == listener; });
}

// Touches in progress are dropped without calling onCancelled.
void EventDispatcher::clear() {
    m_queue.clear();
    m_fingers.clear();
    removeListenersIf([](const EventListener&) { return true; });
}

bool EventDispatcher::isListening(const EventListener& listener) {
    return listener.m_registered && listener.m_enabled &&
           (!listener.m_hasOwner || (listener.m_owner && listener.m_owner->isActive()));
}

/// The turns taken from the root down to the node; of two paths, the greater is drawn later.
std::vector<std::int64_t> EventDispatcher::drawingPath(const Node& node) {
    // The node itself is drawn between its children with a negative z and the others.
    std::vector<std::int64_t> path{0};
    // Each step stores z × 2^32 + arrival, so arrival decides between equal z. Under a root with z
    // 0 and arrival 1, a child with z 2 and arrival 5 gets {1, 8589934597, 0}, which is greater
    // than the root's {1, 0}. With z -1 its entry would be -4294967291, below the root's 0 and so
    // drawn earlier.
    for (const Node* step = &node; step; step = step->m_parent) {
        path.push_back(step->m_localZOrder * kArrivalsPerZ + static_cast<std::int64_t>(step->m_arrival));
    }
    std::ranges::reverse(path);
    return path;
}

// Ranks are worked out afresh for each event, so changes of z or parent count at once. The result
// holds references, which keeps the listeners alive when a callback removes them from m_listeners.
template <typename Listener>
std::vector<RefPtr<Listener>> EventDispatcher::orderedListeners() {
    std::vector<std::pair<Rank, Listener*>> ranked;
    for (EventListener* any : m_listeners) {
        auto* listener = dynamic_cast<Listener*>(any);
        if (listener && isListening(*any)) {
            const Node* owner = any->m_owner;
            ranked.emplace_back(owner ? Rank{0, false, owner->getGlobalZOrder(), drawingPath(*owner)}
                                      : Rank{any->m_priority, true, 0.f, {}},
                                listener);
        }
    }
    // Being stable, the sort leaves listeners of equal rank in the order they were added.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<RefPtr<Listener>> listeners;
    for (const auto& entry : ranked) {
        listeners.emplace_back(entry.second);
    }
    return listeners;
}

/// Calls a copy of the callback and keeps the listener's node alive, since the callback may replace or remove either.
template <typename Listener, typename Callback, typename... Arguments>
auto EventDispatcher::notify(Listener& listener, Callback callback, Arguments&... arguments) {
    const RefPtr<Node> keepAlive = listener.m_owner.lock();
    using Result = typename Callback::result_type;
    // A listener removed, or whose node died, since the snapshot was taken is not called. The
    // result is then a default one, which for onBegan means false, the touch is not taken.
    const bool isGone = !listener.m_registered || (listener.m_hasOwner && !keepAlive);
    return callback && !isGone ? callback(arguments...) : Result();
}

// Custom events

void EventDispatcher::dispatchCustomEvent(const CustomEvent& event) {
    for (CustomListener* listener : orderedListeners<CustomListener>()) {
        // Asked again because an earlier callback may have disabled this listener or deactivated
        // its node.
        if (listener->eventName == event.name && isListening(*listener)) {
            notify(*listener, listener->onEvent, event);
        }
    }
}

void EventDispatcher::dispatchCustomEvent(std::string name, std::string text) {
    dispatchCustomEvent(CustomEvent{std::move(name), std::move(text)});
}

// Input

void EventDispatcher::postTouch(TouchPhase phase, std::int64_t pointer, const Vec2& location) {
    if (m_inputEnabled) {
        m_queue.push_back({.phase = phase, .pointer = pointer, .location = location});
    }
}

void EventDispatcher::postKey(Key key, bool pressed) {
    if (m_inputEnabled) {
        m_queue.push_back({.isKey = true, .location = {}, .key = key, .pressed = pressed});
    }
}

void EventDispatcher::deliverInput() {
    std::vector<Input> moves; // The latest of each finger; they go out before anything that happened after them.
    // Taking the queue away first means that input posted by a callback waits for the next call.
    for (const Input& input : std::exchange(m_queue, {})) {
        if (!input.isKey && input.phase == TouchPhase::Moved) {
            // Several moves of a finger shrink to the last one. previousLocation still joins up,
            // because moveTouches sets it from the last delivered position.
            std::erase_if(moves, [&](const Input& move) { return move.pointer == input.pointer; });
            moves.push_back(input);
            continue;
        }
        // Waiting moves go first, so a finger reaches its last position before its release is
        // reported.
        moveTouches(std::exchange(moves, {}));
        if (!m_inputEnabled) {
            return; // A callback has paused the game: a touch that began now would never hear of its end.
        }
        if (input.isKey) {
            deliverKey(input.key, input.pressed);
        } else if (input.phase == TouchPhase::Began) {
            // A touch that ends or is cancelled without a known finger is ignored by the branch
            // below.
            beginTouch(input.pointer, input.location);
        } else if (Finger* finger = findFinger(input.pointer)) {
            if (input.phase == TouchPhase::Ended) {
                // The release carries its own position; a cancelled touch keeps the last one
                // known.
                finger->touch.previousLocation = std::exchange(finger->touch.location, input.location);
            }
            endTouch(input.pointer, input.phase);
        }
    }
    moveTouches(moves);
}

void EventDispatcher::cancelAllTouches() {
    // Queued input goes too, so a touch still waiting there does not begin afterwards.
    m_queue.clear();
    // Looks at the front again each time, since endTouch removes the finger and its callbacks may
    // remove others.
    while (!m_fingers.empty()) {
        endTouch(m_fingers.front().pointer, TouchPhase::Cancelled);
    }
}

// The pointer is valid only until m_fingers changes, so it is looked up again after callbacks.
EventDispatcher::Finger* EventDispatcher::findFinger(std::int64_t pointer) {
    const auto found = std::ranges::find(m_fingers, pointer, &Finger::pointer);
    return found == m_fingers.end() ? nullptr : &*found;
}

void EventDispatcher::beginTouch(std::int64_t pointer, const Vec2& location) {
    // The same pointer going down twice means that the host lost its release.
    endTouch(pointer, TouchPhase::Cancelled);

    Touch touch{0, location, location, location};
    // Takes the lowest free id: while 0 and 2 are down, a new finger gets 1.
    while (std::ranges::any_of(m_fingers, [&](const Finger& finger) { return finger.touch.id == touch.id; })) {
        ++touch.id;
    }
    // Entered before any callback runs, so that cancelAllTouches called from onBegan finds this
    // finger.
    m_fingers.push_back({pointer, touch, {}, false});

    for (TouchListener* listener : orderedListeners<TouchListener>()) {
        // onBegan returning true claims the touch; a listener without that callback returns false
        // and is passed over.
        if (!isListening(*listener) || !notify(*listener, listener->onBegan, touch)) {
            continue;
        }
        Finger* finger = findFinger(pointer);
        if (!finger) {
            // The callback cancelled all touches before this listener was known to hold one.
            notify(*listener, listener->onCancelled, touch);
            return;
        }
        // A listener that removed itself in onBegan is not recorded, yet it can still swallow the
        // touch below.
        if (listener->m_registered) {
            finger->claimants.emplace_back(listener);
        }
        // Swallowing ends the round: later touch listeners are not asked, and multi-touch
        // listeners hear nothing of this finger. Without it, several listeners can claim the same
        // touch.
        if (listener->swallowsTouches) {
            finger->swallowed = true;
            return;
        }
    }
    notifyMultiTouch(&MultiTouchListener::onBegan, {touch});
}

void EventDispatcher::moveTouches(const std::vector<Input>& moves) {
    std::vector<Touch> unswallowed;
    for (const Input& move : moves) {
        Finger* moved = findFinger(move.pointer);
        // Skips fingers that an earlier callback cancelled and moves that change nothing.
        if (!moved || moved->touch.location == move.location) {
            continue;
        }
        moved->touch.previousLocation = std::exchange(moved->touch.location, move.location);

        // A copy, because callbacks may alter m_fingers or the claimants while this loop runs.
        const Finger finger = *moved;
        for (TouchListener* listener : finger.claimants) {
            const bool hasLeftStage = listener->m_owner && !listener->m_owner->isRunning();
            // Once a callback has ended this touch, the remaining claimants get no more moves.
            // isListening is not asked here, so a claimant that was disabled meanwhile still
            // follows its touch.
            if (!hasLeftStage && findFinger(move.pointer)) {
                notify(*listener, listener->onMoved, finger.touch);
            }
        }
        if (!finger.swallowed) {
            // Collected so that two fingers moving in one delivery reach multi-touch listeners as
            // one call with two touches.
            unswallowed.push_back(finger.touch);
        }
    }
    if (!unswallowed.empty()) {
        notifyMultiTouch(&MultiTouchListener::onMoved, unswallowed);
    }
}

void EventDispatcher::endTouch(std::int64_t pointer, TouchPhase phase) {
    const Finger* found = findFinger(pointer);
    if (!found) {
        return;
    }
    const Finger finger = *found;
    // Removed before any callback runs, so a callback that cancels all touches does not end this
    // one a second time.
    std::erase_if(m_fingers, [&](const Finger& other) { return other.pointer == pointer; });

    const bool ended = phase == TouchPhase::Ended;
    for (TouchListener* listener : finger.claimants) {
        const bool hasLeftStage = listener->m_owner && !listener->m_owner->isRunning();
        // A claimant whose node has left the stage gets onCancelled even for a normal release, so
        // it can reset its state without acting on the touch.
        notify(*listener, ended && !hasLeftStage ? listener->onEnded : listener->onCancelled, finger.touch);
    }
    if (!finger.swallowed) {
        notifyMultiTouch(ended ? &MultiTouchListener::onEnded : &MultiTouchListener::onCancelled, {finger.touch});
    }
}

// The caller picks the callback as a pointer to member, so one loop serves all four phases.
void EventDispatcher::notifyMultiTouch(MultiTouchListener::Callback MultiTouchListener::*callback,
                                       const std::vector<Touch>& touches) {
    for (MultiTouchListener* listener : orderedListeners<MultiTouchListener>()) {
        if (isListening(*listener)) {
            notify(*listener, listener->*callback, touches);
        }
    }
}

void EventDispatcher::deliverKey(Key key, bool pressed) {
    KeyEvent event{key};
    for (KeyListener* listener : orderedListeners<KeyListener>()) {
        // All listeners share one event, so once a callback sets stopped, the rest of the list is
        // passed over.
        if (!event.stopped && isListening(*listener)) {
            notify(*listener, pressed ? listener->onPressed : listener->onReleased, event);
        }
    }
}

} // namespace ravok
