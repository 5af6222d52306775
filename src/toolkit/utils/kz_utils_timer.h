#pragma once

#include <functional>
#include <string>

#include "platform/core/ref.h"

namespace ravok {

/// The scheduler target of the toolkit's own timers: delayed calls, volume fades and the delivery of host results.
/// It is no node, so its timers carry on through scene changes.
class KZUtilsTimer : public Ref {
public:
    static KZUtilsTimer& shared();

    /// Runs the callback once after the delay, with the time that has really passed.
    static void delayExecute(float seconds, std::function<void(float)> callback);

    /// Runs `onTimer` on the next tick, in place of one that is still waiting.
    void start(std::function<void()> onTimer);

    /// Calls `step` every frame from `delaySeconds` on, until the returned key is given to `stop`.
    std::string everyFrame(float delaySeconds, std::function<void(const std::string& key, float dt)> step);
    void stop(const std::string& key);

private:
    void execute(float seconds, std::function<void(float)> callback);

    int m_delayCount = 0;
    int m_everyFrameCount = 0;
};

} // namespace ravok
