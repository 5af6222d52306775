#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/action/action.h"
#include "platform/action/easing.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

// The vocabulary of animation. Every function returns a new autoreleased action:
//
//     node->runAction(sequence(delay(0.2f), easeBackOut(scaleTo(0.3f, 1.f)), call([this] { onShown(); })));
//
// Inside a class that has a member of the same name (`show`, `hide`, `delay`), write `ravok::show()`.

namespace ravok {

// Instant

Action* call(std::function<void()> callback);
/// The callback gets the node that the action runs on.
Action* callWithNode(std::function<void(Node*)> callback);
Action* show();
Action* hide();
Action* place(const Vec2& position);
Action* removeSelf(bool cleanUp = true);

// Gradual. Each lands exactly on its end value. Moves add to what others do to the position meanwhile.

Action* delay(float seconds);
Action* moveTo(float seconds, const Vec2& position);
Action* moveBy(float seconds, const Vec2& offset);
Action* jumpTo(float seconds, const Vec2& position, float height, int jumps);
Action* jumpBy(float seconds, const Vec2& offset, float height, int jumps);
/// All three points are in the parent's space.
Action* bezierTo(float seconds, const Vec2& control1, const Vec2& control2, const Vec2& end);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float xFactor, float yFactor);
/// Turns the short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateTo(float seconds, float skewXDegrees, float skewYDegrees);
Action* rotateBy(float seconds, float degrees);
/// Fades start from the opacity that the node has.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, const Color3& color);
/// Hands the callback a value that goes from `from` to `to`.
Action* tween(float seconds, float from, float to, std::function<void(float)> apply);

// Made of other actions. Null entries are skipped.

/// One after another.
Action* sequence(const std::vector<Action*>& actions);
Action* sequence(const std::vector<RefPtr<Action>>& actions);
template <std::convertible_to<Action*>... Actions>
Action* sequence(Actions... actions) {
    return sequence(std::vector<Action*>{actions...});
}
/// All at once; lasts as long as the longest.
Action* spawn(const std::vector<Action*>& actions);
template <std::convertible_to<Action*>... Actions>
Action* spawn(Actions... actions) {
    return spawn(std::vector<Action*>{actions...});
}
Action* repeat(Action* action, int times);
/// May end a sequence. An action that takes no time repeats once a frame.
Action* repeatForever(Action* action);
/// Runs the action on another node, which it keeps alive, as part of the carrier's animation.
Action* targeted(Node* target, Action* action);

// Easings

Action* ease(Easing easing, Action* action);
/// Power curves: a rate of 1 is linear, and higher rates start (in) or end (out) more gently.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeElasticIn(Action* action, float period = kElasticPeriod);
Action* easeElasticOut(Action* action, float period = kElasticPeriod);
inline Action* easeSineIn(Action* action) {
    return ease(Easing::SineIn, action);
}
inline Action* easeSineOut(Action* action) {
    return ease(Easing::SineOut, action);
}
inline Action* easeSineInOut(Action* action) {
    return ease(Easing::SineInOut, action);
}
inline Action* easeCubicIn(Action* action) {
    return ease(Easing::CubicIn, action);
}
inline Action* easeCubicOut(Action* action) {
    return ease(Easing::CubicOut, action);
}
inline Action* easeCubicInOut(Action* action) {
    return ease(Easing::CubicInOut, action);
}
inline Action* easeBackIn(Action* action) {
    return ease(Easing::BackIn, action);
}
inline Action* easeBackOut(Action* action) {
    return ease(Easing::BackOut, action);
}
inline Action* easeBackInOut(Action* action) {
    return ease(Easing::BackInOut, action);
}
inline Action* easeBounceOut(Action* action) {
    return ease(Easing::BounceOut, action);
}

} // namespace ravok
