#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/event_listener.h"

namespace ravok {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Delivers touches, keys and custom events to listeners.
///
/// Listeners are asked in this order: negative fixed priorities, those that belong to nodes (topmost first), the other
/// fixed priorities; among fixed priorities the lower goes first. Visibility is not tested. A callback may add or
/// remove any listener or node.
class EventDispatcher {
public:
    /// The director's dispatcher.
    static EventDispatcher& instance();

    /// The listener hears events while `owner` is on stage, and goes when the owner is destroyed.
    void addListener(EventListener* listener, Node* owner);
    /// The listener stays until it is removed.
    void addListenerWithPriority(EventListener* listener, int priority);
    /// Without an owner the listener stays until it is removed.
    CustomListener* addCustomListener(std::string name, CustomListener::Callback callback, Node* owner = nullptr);
    /// Only for listeners that were added with a priority.
    void setPriority(EventListener* listener, int priority);
    /// A removed listener hears nothing more, not even the end of a touch that it
    /// holds.
    void removeListener(EventListener* listener);
    void clear();

    /// Calls the listeners at once, also during a fade.
    void dispatchCustomEvent(const CustomEvent& event);
    void dispatchCustomEvent(std::string name, std::string text = {});

    // From the host. Input is queued and delivered at the start of the next frame.

    /// `pointer` is any number that tells the host's fingers apart; `location` is
    /// in world space.
    void postTouch(TouchPhase phase, std::int64_t pointer, const Vec2& location);
    void postKey(Key key, bool pressed);

    // From the director.

    void deliverInput();
    /// Cancels every touch in progress, at once, and drops queued input. Fingers
    /// that stay down are ignored from then on.
    void cancelAllTouches();
    /// While input is off, new touches and keys are dropped.
    void setInputEnabled(bool enabled) { m_inputEnabled = enabled; }

private:
    struct Input {
        bool isKey = false;
        TouchPhase phase = TouchPhase::Began;
        std::int64_t pointer = 0;
        Vec2 location;
        Key key = Key::Back;
        bool pressed = false;
    };

    struct Finger {
        std::int64_t pointer = 0;
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimants;
        bool swallowed = false;
    };

    template <typename Listener>
    std::vector<RefPtr<Listener>> orderedListeners();
    template <typename Listener, typename Callback, typename... Arguments>
    static auto notify(Listener& listener, Callback callback, Arguments&... arguments);
    template <typename Predicate>
    void removeListenersIf(Predicate predicate);
    static bool isListening(const EventListener& listener);
    static std::vector<std::int64_t> drawingPath(const Node& node);

    void add(EventListener* listener, Node* owner, int priority);
    Finger* findFinger(std::int64_t pointer);
    void beginTouch(std::int64_t pointer, const Vec2& location);
    void moveTouches(const std::vector<Input>& moves);
    void endTouch(std::int64_t pointer, TouchPhase phase);
    void notifyMultiTouch(MultiTouchListener::Callback MultiTouchListener::*callback,
                          const std::vector<Touch>& touches);
    void deliverKey(Key key, bool pressed);

    std::vector<RefPtr<EventListener>> m_listeners;
    std::vector<Input> m_queue;
    std::vector<Finger> m_fingers;
    bool m_inputEnabled = true;
};

} // namespace ravok
