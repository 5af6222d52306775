/*
 * Drives one run of an action: `start` sets the target, `advanceTo` takes the whole time since the
 * start rather than one frame's share, and `stop` clears the target and raises the run count.
 */
#include "platform/action/action.h"

#include <algorithm>

namespace ravok {

void Action::start(Node& target) {
    stop();
    m_target = &target;
    onStart();
}

bool Action::advanceTo(double seconds) {
    if (!m_target) {
        return true;
    }
    const std::uint32_t run = m_run;
    const bool ended = onAdvance(std::max(seconds, 0.0));
    // `onAdvance` stopped or restarted this action; calling `stop` below would end the new run.
    if (run != m_run) {
        return true;
    }
    if (ended) {
        stop();
    }
    return ended;
}

void Action::showProgress(float progress) {
    advanceTo(static_cast<double>(progress) * getDuration());
}

void Action::stop() {
    if (m_target) {
        ++m_run;
        // Cleared before `onStop`, so that a nested `stop` does nothing.
        m_target = nullptr;
        onStop();
    }
}

bool InstantAction::onAdvance(double /*seconds*/) {
    execute(*getTarget());
    return true;
}

void IntervalAction::showProgress(float progress) {
    if (isRunning()) {
        update(*getTarget(), progress);
    }
}

bool IntervalAction::onAdvance(double seconds) {
    const bool ended = seconds + kTimeToleranceSeconds >= m_seconds;
    update(*getTarget(), ended ? 1.f : static_cast<float>(seconds / m_seconds));
    return ended;
}

} // namespace ravok
