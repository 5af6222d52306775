#pragma once

#include <functional>

namespace ravok {

/// What lives as long as the process rather than as a scene or a run: caches, counters, and flags that say something
/// has been shown once. Each owner registers how to put its part back as a new process finds it, so that a program can
/// play many separate games in one process, one after another, as the tests do. Registering is safe on any thread;
/// resetting is for the main thread.
class ProcessState {
public:
    /// Registers `reset` for good.
    static void onReset(std::function<void()> reset);

    /// Registers at static initialisation: `const ProcessState::Reset s_reset([] { s_count = 0; });`
    class Reset {
    public:
        explicit Reset(std::function<void()> reset) { onReset(std::move(reset)); }
    };

    /// Runs every registered reset. Call it with no scene running and no load under way.
    static void reset();
};

} // namespace ravok
