#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.h"

namespace ravok {

class Node;

enum class RNAniTypeChange { Press, Release };
enum class RNAniTypeIdle { Breathe, Jelly };
enum class RNAniTypeShow { Pop, Fade, Zoom };
enum class RNAniTypeHide { Shrink, Fade, Burst };
enum class RNAniTypeTip { Pulse, Blink, Swap, Fade, Wobble, Sway };
enum class RNAniTypeScore { Rise };
enum class RNAniTypeMove {
    Quick,   ///< 0.2 s unless told otherwise.
    Slow,    ///< 0.5 s.
    Snap,    ///< 0.1 s.
    Medium,  ///< 0.3 s.
    DropIn,  ///< Falls from above the screen and bounces.
    BackOut, ///< 0.5 s; overshoots its goal.
    BackIn,  ///< 0.5 s; takes a run-up.
};

/// Ready-made animations for toolkit nodes, relative to their saved scale and rotation. `move` and `score` take any
/// node.
///
/// A call replaces the node's running animation of the same family. `speed` multiplies the durations, so 2 is slower.
/// Where a float is returned it is the total duration in seconds, 0 if nothing runs. Callbacks may be empty.
class InteractiveAnimation {
public:
    using Callback = std::function<void()>;

    /// As the point of `hide`: shrink where the node is.
    static constexpr Vec2 kInPlace{-9999.f, -9999.f};

    /// A duration of 0 is the kind's own.
    static float move(Node* node, RNAniTypeMove kind, Vec2 target, float delaySeconds = 0.f, float seconds = 0.f,
                      Vec2 offset = {}, float speed = 1.f, Callback onStart = {}, Callback onEnd = {});
    static float moveWithStartFunc(Node* node, RNAniTypeMove kind, Vec2 target, Callback onStart);
    static float moveWithEndFunc(Node* node, RNAniTypeMove kind, Vec2 target, Callback onEnd);
    static float moveWithFunc(Node* node, RNAniTypeMove kind, Vec2 target, Callback onStart, Callback onEnd);

    /// Draws the eye to the node `count` times (0 is the kind's own), and with `forever` again after each pause.
    static void tip(Node* node, RNAniTypeTip kind, float delaySeconds, int count, bool forever, float pauseSeconds,
                    float speed, Callback onStart = {});
    static void tipDelay(Node* node, RNAniTypeTip kind, float delaySeconds);
    static void tipRepeat(Node* node, RNAniTypeTip kind);
    static void tipWithFunc(Node* node, RNAniTypeTip kind, Callback onStart);
    /// Also undoes what the tip did to the node; a blinking node is left invisible.
    static void stopTip(Node* node);

    static float change(Node* node, RNAniTypeChange kind, float delaySeconds, float speed, Callback onEnd = {});
    static float changeDefault(Node* node, RNAniTypeChange kind);
    static float changeWithFunc(Node* node, RNAniTypeChange kind, Callback onEnd);

    static void idle(Node* node, RNAniTypeIdle kind, float delaySeconds, float speed, Callback onCycle = {});
    static void idleDefault(Node* node, RNAniTypeIdle kind);
    static void idleWithFunc(Node* node, RNAniTypeIdle kind, Callback onCycle);
    static void stopIdle(Node* node);

    static float show(Node* node, RNAniTypeShow kind, float delaySeconds, float speed, float fadeSeconds,
                      Callback onStart = {}, Callback onEnd = {});
    static float showDelay(Node* node, RNAniTypeShow kind, float delaySeconds);
    static float showWithStartFunc(Node* node, RNAniTypeShow kind, Callback onStart);
    static float showWithEndFunc(Node* node, RNAniTypeShow kind, Callback onEnd);
    static float showWithFunc(Node* node, RNAniTypeShow kind, Callback onStart, Callback onEnd);

    /// A shrinking node moves to `point`. Of the short forms, all but `hideNotCleanUp` remove the node.
    static float hide(Node* node, RNAniTypeHide kind, float delaySeconds, float speed, Vec2 point, bool remove,
                      Callback onStart = {}, Callback onEnd = {});
    static float hideNotCleanUp(Node* node, RNAniTypeHide kind);
    static float hideDelay(Node* node, RNAniTypeHide kind, float delaySeconds);
    static float hideWithStartFunc(Node* node, RNAniTypeHide kind, Callback onStart);
    static float hideWithEndFunc(Node* node, RNAniTypeHide kind, Callback onEnd);
    static float hideWithFunc(Node* node, RNAniTypeHide kind, Callback onStart, Callback onEnd);

    /// Sends `count` labels in a bitmap font up from a point of the node, one after another.
    static void score(Node* node, Vec2 point, RNAniTypeScore kind, const std::string& text, const std::string& fontFile,
                      int count, const Callback& onEach = {});
    static void scoreDefault(Node* node);
    static void scoreWithFunc(Node* node, const Callback& onEach);
};

} // namespace ravok
