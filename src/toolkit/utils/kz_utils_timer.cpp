#include "toolkit/utils/kz_utils_timer.h"

#include "platform/action/scheduler.h"

namespace ravok {

KZUtilsTimer& KZUtilsTimer::shared() {
    static KZUtilsTimer timer;
    return timer;
}

void KZUtilsTimer::delayExecute(float seconds, std::function<void(float)> callback) {
    shared().execute(seconds, std::move(callback));
}

void KZUtilsTimer::execute(float seconds, std::function<void(float)> callback) {
    const std::string key = "_utilsTimer" + std::to_string(++m_delayCount);
    Scheduler::instance().schedule(this, key, seconds, [this, key, callback = std::move(callback)](float elapsed) {
        stop(key);
        if (callback) {
            callback(elapsed);
        }
    });
}

void KZUtilsTimer::start(std::function<void()> onTimer) {
    Scheduler::instance().scheduleOnce(this, "onTimer", 0.f, std::move(onTimer));
}

std::string KZUtilsTimer::everyFrame(float delaySeconds, std::function<void(const std::string&, float)> step) {
    const std::string key = "_effectTimer" + std::to_string(++m_everyFrameCount);
    Scheduler::instance().scheduleOnce(this, key, delaySeconds, [this, key, step = std::move(step)] {
        Scheduler::instance().schedule(this, key, 0.f, [key, step](float dt) { step(key, dt); });
        step(key, 0.f);
    });
    return key;
}

void KZUtilsTimer::stop(const std::string& key) {
    Scheduler::instance().unschedule(this, key);
}

} // namespace ravok
