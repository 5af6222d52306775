#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include <SDL_events.h>

#include "desktop/options.h"
#include "shell/api/ravok.h"

namespace ravok {

/// Turns the mouse and the touch screen into fingers, and sees to it that each of them is lifted again.
///
/// Dragging with Ctrl held adds a second finger that mirrors the first about a point beside the press, so that both
/// land on the same thing and can pinch or turn it.
class PointerInput {
public:
    /// Positions are in the surface's pixels, from its top left corner.
    using Sink = std::function<void(RavokTouchPhase phase, std::int64_t finger, float x, float y)>;

    explicit PointerInput(Sink sink) : m_sink(std::move(sink)) {}

    /// On a high-density display the surface has more pixels than the window has points.
    void setSizes(WindowSize points, WindowSize pixels);
    void handle(const SDL_Event& event, bool isCtrlHeld);
    void cancelAll();

private:
    void handleMouse(RavokTouchPhase phase, int x, int y, bool addsSecondFinger);
    void handleFinger(RavokTouchPhase phase, const SDL_TouchFingerEvent& event);
    void send(RavokTouchPhase phase, std::int64_t finger, SDL_FPoint at);

    Sink m_sink;
    WindowSize m_points{1, 1};
    WindowSize m_pixels{1, 1};
    std::map<std::int64_t, SDL_FPoint> m_fingersDown;
    SDL_FPoint m_mirrorCentre{};
};

} // namespace ravok
