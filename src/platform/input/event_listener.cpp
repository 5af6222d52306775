/*
 * Creates an autoreleased listener for one named event; registering it with a dispatcher is left
 * to the caller.
 */
#include "platform/input/event_listener.h"

namespace ravok {

CustomListener* CustomListener::create(std::string name, Callback callback) {
    auto* listener = autoreleased<CustomListener>();
    listener->eventName = std::move(name);
    listener->onEvent = std::move(callback);
    return listener;
}

} // namespace ravok
