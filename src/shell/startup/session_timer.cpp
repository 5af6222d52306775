/*
 * Delays the requests of a new session through the scheduler. The start of the app makes the same
 * requests as a resumed session and then one more, for the start-up advertisement. On the excluded
 * store the timers still run, but nothing is requested.
 */
#include "shell/startup/session_timer.h"

#include "platform/action/scheduler.h"
#include "shell/common.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

constexpr float kDelaySeconds = 2.f;
constexpr const char* kTimerKey = "session";

bool storeAllowsSessionRequests() {
    return KZUtils::getPlatformStoreName() != "Huawei_InTouch";
}

} // namespace

SessionTimer::~SessionTimer() {
    // The timers are registered under this object's address, so they have to go with it.
    Scheduler::instance().unscheduleAll(this);
}

void SessionTimer::sessionStart() {
    Scheduler::instance().scheduleOnce(this, kTimerKey, kDelaySeconds, onSessionStartTimer);
}

void SessionTimer::sessionResume() {
    Scheduler::instance().scheduleOnce(this, kTimerKey, kDelaySeconds, onSessionResumeTimer);
}

void SessionTimer::onSessionStartTimer() {
    if (storeAllowsSessionRequests()) {
        // Checks the store a second time, which is needed for the path from `sessionResume`.
        onSessionResumeTimer();
        KZUtils::showChartboostOnAppStartup(true, true, true, 1);
    }
}

void SessionTimer::onSessionResumeTimer() {
    if (storeAllowsSessionRequests()) {
        KZUtils::updateMoreGameData({}, true, Common::getSetting("THIS_APP_ID"));
        KZUtils::checkRatingOnStartup({}, {}, Common::getSetting("THIS_APP_STORE_URL"), false);
    }
}

} // namespace ravok
