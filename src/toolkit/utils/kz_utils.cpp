/*
 * Keeps the launch state, limits how often a keyed click is accepted, and wraps the clock, random
 * numbers and local time text. The launch state is split between memory, which stops a second
 * start in one process, and two stored flags that outlive it. Click times are held in memory
 * alone.
 */
#include "toolkit/utils/kz_utils.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <unordered_map>

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/files/key_value_store.h"
#include "toolkit/utils/kz_utils_timer.h"

namespace ravok {
namespace {

// The first launch clears the second key and the next launch the first, which so stays true for one whole run.
constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kNeverStartedKey = "isFirstRunAfterInstall2";

bool s_started = false;
std::unordered_map<std::string, int64_t> s_canClickLastTimeMap;
const ProcessState::Reset s_reset([] {
    s_started = false;
    s_canClickLastTimeMap.clear();
});

std::string localTimeText(const char* format) {
    const std::time_t seconds = Clock::nowMs() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, format);
    return text.str();
}

} // namespace

void KZUtils::start() {
    if (std::exchange(s_started, true)) {
        return;
    }
    KeyValueStore& store = KeyValueStore::instance();
    // In the second launch, isFirstRunAfterInstall still answers true until this line has run, so
    // start must come before that question.
    store.setBool(store.getBool(kNeverStartedKey, true) ? kNeverStartedKey : kFirstRunKey, false);
    store.flush();
}

bool KZUtils::isStarted() {
    return s_started;
}

bool KZUtils::isFirstRunAfterInstall() {
    return KeyValueStore::instance().getBool(kFirstRunKey, true);
}

void KZUtils::randomize() {
    Random::reseedFromClock();
}

int KZUtils::randomInt(int n) {
    // A negative `n` is treated like its positive counterpart: -6 draws from the same range as 6.
    return Random::below(std::abs(n));
}

int64_t KZUtils::millisecond() {
    return Clock::nowMs();
}

bool KZUtils::canClick(const std::string& key, int64_t intervalMs) {
    const int64_t now = millisecond();
    // A new key is accepted at once. A refused call leaves the stored time alone, so repeated taps
    // do not lengthen the wait: with an interval of 500 and a click accepted at 1000, 1500 is
    // refused and 1501 accepted.
    const auto [last, isNew] = s_canClickLastTimeMap.try_emplace(key, now);
    if (!isNew && now - last->second <= intervalMs) {
        return false;
    }
    last->second = now;
    return true;
}

void KZUtils::delayExecute(float seconds, std::function<void(float)> callback) {
    KZUtilsTimer::delayExecute(seconds, std::move(callback));
}

std::string KZUtils::getSystemYMDHMS() {
    return localTimeText("%Y%m%d%H%M%S");
}

std::string KZUtils::getSystemYMD() {
    return localTimeText("%Y%m%d");
}

} // namespace ravok
