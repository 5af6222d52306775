/*
 * Keeps a locked list of callbacks and runs them in the order they were registered.
 */
#include "platform/core/process_state.h"

#include <mutex>
#include <vector>

namespace ravok {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};

Registry& registry() {
    // Built on first use, so statics in other source files can register whatever their
    // initialisation order.
    static auto& s_registry = *new Registry();
    return s_registry;
}

} // namespace

void ProcessState::onReset(std::function<void()> reset) {
    Registry& all = registry();
    const std::lock_guard lock(all.mutex);
    all.resets.push_back(std::move(reset));
}

void ProcessState::reset() {
    Registry& all = registry();
    std::vector<std::function<void()>> resets;
    {
        const std::lock_guard lock(all.mutex);
        // Running a copy leaves the mutex free, so a callback may register another without
        // deadlock.
        resets = all.resets;
    }
    for (const auto& reset : resets) {
        reset();
    }
}

} // namespace ravok
