/*
 * Feeds SDL mouse, touch and window events to the pointer input and compares the touches that come
 * out. Each touch is written down as a line of text with its phase, id and position in pixels, so
 * a test can state the whole expected sequence.
 */
#include "desktop/pointer_input.h"
#include "platform/core/strings.h"

#include <gmock/gmock.h>

namespace ravok {
namespace {

using ::testing::ElementsAre;

/// A window of 500 x 250 points on a display with two pixels a point.
class Pointers : public ::testing::Test {
protected:
    Pointers() { input.setSizes({500, 250}, {1000, 500}); }

    void button(Uint32 type, int x, int y, bool ctrl = false, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
        input.handle({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}}, ctrl);
    }
    void move(int x, int y, Uint32 held = SDL_BUTTON_LMASK) {
        input.handle({.motion = {.type = SDL_MOUSEMOTION, .state = held, .x = x, .y = y}}, false);
    }
    // SDL gives finger positions as shares of the window: 0.1 of 1000 pixels is 100, and 0.5 of
    // 500 is 250.
    void finger(Uint32 type, SDL_FingerID id, float x) {
        input.handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5f}}, false);
    }

    std::vector<std::string> touches;
    PointerInput input{[this](RavokTouchPhase phase, std::int64_t id, float x, float y) {
        // Indexed by the phase, so the names must stay in the order of the enum.
        const char* const names[] = {"down", "move", "up", "cancel"};
        touches.push_back(strFormat("%s %d at %g,%g", names[phase], static_cast<int>(id), x, y));
    }};
};

TEST_F(Pointers, OnlyTheLeftButtonIsAFingerAndALostReleaseCancelsIt) {
    move(1, 1, 0);
    button(SDL_MOUSEBUTTONDOWN, 1, 1, false, 0, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 10, 20);
    move(-5, 20);
    // No button is held any more, so the release was missed. The touch is cancelled here, and the
    // late release below adds nothing.
    move(30, 20, 0);
    button(SDL_MOUSEBUTTONUP, 30, 20);
    EXPECT_THAT(touches, ElementsAre("down -1 at 20,40", "move -1 at -10,40", "cancel -1 at 60,40"));
}

TEST_F(Pointers, CtrlAddsAMirroredFingerForTheWholeDrag) {
    button(SDL_MOUSEBUTTONDOWN, 100, 100, true);
    // Ctrl counts only at the press. The second finger mirrors the first through the fixed point
    // 180,200: 220,180 gives 360 - 220 = 140 and 400 - 180 = 220.
    move(110, 90);
    button(SDL_MOUSEBUTTONUP, 110, 90, false);
    EXPECT_THAT(touches, ElementsAre("down -1 at 200,200", "down -2 at 160,200", "move -1 at 220,180",
                                     "move -2 at 140,220", "up -1 at 220,180", "up -2 at 140,220"));
}

TEST_F(Pointers, RealFingersCountOnceAndAreCancelledWithTheFocus) {
    finger(SDL_FINGERDOWN, 7, 0.1f);
    // SDL's mouse copy of the same touch, which must not become a second finger.
    button(SDL_MOUSEBUTTONDOWN, 50, 125, false, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 8, 0.9f);
    finger(SDL_FINGERUP, 7, 0.2f);
    // Only finger 8 is still down, so it alone is cancelled, at its last place, and its later
    // motion is ignored.
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, false);
    finger(SDL_FINGERMOTION, 8, 0.8f);
    EXPECT_THAT(touches,
                ElementsAre("down 7 at 100,250", "down 8 at 900,250", "up 7 at 200,250", "cancel 8 at 900,250"));
}

} // namespace
} // namespace ravok
