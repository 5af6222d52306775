#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/input/touch.h"

namespace ravok {

class Node;

/// A set of callbacks that the `EventDispatcher` calls. Any of them may be left empty.
class EventListener : public Ref {
public:
    /// A disabled listener is offered nothing new, but still hears the rest of a
    /// touch that it has claimed.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    friend class EventDispatcher;

    WeakPtr<Node> m_owner;
    bool m_hasOwner = false;
    int m_priority = 0;
    bool m_registered = false;
    bool m_enabled = true;
};

/// Hears fingers one by one. Only a listener whose `onBegan` answered true hears the rest of that touch.
class TouchListener : public EventListener {
public:
    static TouchListener* create() { return autoreleased<TouchListener>(); }

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Whether a touch that this listener claims is kept from all listeners after
    /// it.
    bool swallowsTouches = false;
};

/// Hears all the fingers of an event at once, except those that a `TouchListener` swallowed.
class MultiTouchListener : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch>&)>;

    static MultiTouchListener* create() { return autoreleased<MultiTouchListener>(); }

    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;
};

enum class Key { Back, Menu };

struct KeyEvent {
    Key key = Key::Back;
    bool stopped = false;

    /// Keeps the key from the listeners underneath.
    void stopPropagation() { stopped = true; }
};

class KeyListener : public EventListener {
public:
    static KeyListener* create() { return autoreleased<KeyListener>(); }

    std::function<void(KeyEvent&)> onPressed;
    std::function<void(KeyEvent&)> onReleased;
};

/// A named message from one part of the game to whoever listens.
struct CustomEvent {
    std::string name;
    std::string text;
    int number = 0;
    void* userData = nullptr;
};

class CustomListener : public EventListener {
public:
    using Callback = std::function<void(const CustomEvent&)>;

    static CustomListener* create(std::string name, Callback callback);

    std::string eventName;
    Callback onEvent;
};

} // namespace ravok
