#pragma once

namespace ravok::bench {

/// What the game has asked of GL. This program defines the GL functions that do real work, so the game's calls pass
/// through it on their way to the driver. The time of the cheap ones, which only set state, stays with the game.
struct GlUse {
    int drawCalls = 0;
    /// On the calling thread.
    double milliseconds = 0.0;
};

/// The use since the last call.
GlUse takeGlUse();

} // namespace ravok::bench
