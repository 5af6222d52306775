/*
 * Translates SDL mouse, touch and focus events into numbered fingers with positions in pixels. The
 * mouse and touch paths each scale their coordinates and then meet in one function, which keeps
 * the map of fingers that are down and passes on only changes that fit it. The other functions
 * rely on that filter and may send a move or a lift for a finger that never landed. Sizes have to
 * be set before events are handled, or positions come out scaled to a single pixel.
 */
#include "desktop/pointer_input.h"

#include <algorithm>

namespace ravok {
namespace {

// Real fingers have numbers from 0 up.
constexpr std::int64_t kMouseFinger = -1;
constexpr std::int64_t kMirroredFinger = -2;

/// How far left of the press the mirror's centre lies, as a share of the window's height.
constexpr float kMirrorOffset = 0.04f;

} // namespace

void PointerInput::setSizes(WindowSize points, WindowSize pixels) {
    // At least 1, because handleMouse divides by these.
    m_points = {std::max(points.width, 1), std::max(points.height, 1)};
    m_pixels = pixels;
}

void PointerInput::handle(const SDL_Event& event, bool isCtrlHeld) {
    // SDL repeats touches as mouse events and can do the reverse; the copies are skipped.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? RAVOK_TOUCH_BEGAN : RAVOK_TOUCH_ENDED, event.button.x,
                        event.button.y, isCtrlHeld);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            // A move without the button means that its release went to another window.
            const bool isHeld = event.motion.state & SDL_BUTTON_LMASK;
            // Plain hovering also comes through here as a cancel, and send() drops it because no
            // mouse finger is down.
            handleMouse(isHeld ? RAVOK_TOUCH_MOVED : RAVOK_TOUCH_CANCELLED, event.motion.x, event.motion.y, false);
        }
        break;
    case SDL_FINGERDOWN:
        return handleFinger(RAVOK_TOUCH_BEGAN, event.tfinger);
    case SDL_FINGERMOTION:
        return handleFinger(RAVOK_TOUCH_MOVED, event.tfinger);
    case SDL_FINGERUP:
        return handleFinger(RAVOK_TOUCH_ENDED, event.tfinger);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            cancelAll();
        }
        break;
    default:
        break;
    }
}

void PointerInput::cancelAll() {
    while (!m_fingersDown.empty()) {
        // Each cancel erases its finger from the map, which is what ends the loop. The arguments
        // are copies, so they survive the erasing.
        send(RAVOK_TOUCH_CANCELLED, m_fingersDown.begin()->first, m_fingersDown.begin()->second);
    }
}

void PointerInput::handleMouse(RavokTouchPhase phase, int x, int y, bool addsSecondFinger) {
    const SDL_FPoint at{static_cast<float>(x * m_pixels.width) / static_cast<float>(m_points.width),
                        static_cast<float>(y * m_pixels.height) / static_cast<float>(m_points.height)};
    send(phase, kMouseFinger, at);
    if (phase == RAVOK_TOUCH_BEGAN) {
        if (!addsSecondFinger) {
            return;
        }
        // Fixed for the whole drag. At a height of 1000 a press at (500, 300) puts the centre at
        // (460, 300) and the second finger at (420, 300); a move to (520, 310) takes that finger
        // to (400, 290).
        m_mirrorCentre = {at.x - kMirrorOffset * static_cast<float>(m_pixels.height), at.y};
    }
    // Ctrl matters only at the press. In a drag begun without it the mirrored finger is not down,
    // so send() ignores this.
    send(phase, kMirroredFinger, {2.f * m_mirrorCentre.x - at.x, 2.f * m_mirrorCentre.y - at.y});
}

void PointerInput::handleFinger(RavokTouchPhase phase, const SDL_TouchFingerEvent& event) {
    if (event.touchId != SDL_MOUSE_TOUCHID) {
        send(phase, event.fingerId,
             {event.x * static_cast<float>(m_pixels.width), event.y * static_cast<float>(m_pixels.height)});
    }
}

// Keeps each finger's phases in order: a second landing first cancels the earlier one at its last
// position, and a move or lift without a landing is dropped. The map is updated before the sink is
// called, so a call back into this class finds it current.
void PointerInput::send(RavokTouchPhase phase, std::int64_t finger, SDL_FPoint at) {
    const bool isDown = m_fingersDown.contains(finger);
    if (phase == RAVOK_TOUCH_BEGAN && isDown) {
        send(RAVOK_TOUCH_CANCELLED, finger, m_fingersDown[finger]);
    } else if (phase != RAVOK_TOUCH_BEGAN && !isDown) {
        return;
    }
    if (phase == RAVOK_TOUCH_BEGAN || phase == RAVOK_TOUCH_MOVED) {
        m_fingersDown[finger] = at;
    } else {
        m_fingersDown.erase(finger);
    }
    m_sink(phase, finger, at.x, at.y);
}

} // namespace ravok
