/*
 * Carries requests from the toolkit to the host and brings the host's results back. Requests go
 * straight to the registered host, with or without a callback, while results enter through
 * onHostResult. That method first deals with the low-memory code, then lets handleInToolkit take
 * the actions the toolkit answers itself, and passes what remains to the pending callback. There
 * is a single callback slot, so a newer request that uses it replaces the callback of an older
 * one.
 */
#include "platform/audio/audio_engine.h"
#include "platform/core/process_state.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "toolkit/host/host.h"
#include "toolkit/utils/kz_utils.h"
#include "toolkit/utils/kz_utils_timer.h"

namespace ravok {
namespace {

/// Gives the host's own dialog time to settle before the game reacts to it.
constexpr float kEventDelaySeconds = 0.1f;

// While this is null, requests are dropped and queries answer with an empty string. The reset
// below leaves it as it is.
Host* s_host = nullptr;
KZUtils::HostCallback s_pendingCallback;
HostAction s_lastCallbackType{};
const ProcessState::Reset s_reset([] {
    s_pendingCallback = nullptr;
    s_lastCallbackType = {};
});

// Splits at the first comma, so "score,1,2" gives the name "score" and the value "1,2". Text
// without a comma, or with an empty name before it, is ignored.
void dispatchNamedEvent(const std::string& nameAndValue) {
    const size_t comma = nameAndValue.find(',');
    if (comma != std::string::npos && comma > 0) {
        EventDispatcher::instance().dispatchCustomEvent(nameAndValue.substr(0, comma), nameAndValue.substr(comma + 1));
    }
}

void dispatchSoon(CustomEvent event) {
    KZUtils::delayExecute(kEventDelaySeconds, [event = std::move(event)](float) {
        EventDispatcher::instance().dispatchCustomEvent(event);
    });
}

void silence() {
    AudioEngine::instance().setAllVolume(0.f);
}

// silence() turns the engine down without going through KZUtils, so the music volume KZUtils
// reports can be written back here. With effects muted, the second step is skipped.
void restoreVolumes() {
    KZUtils::setBackgroundMusicVolume(KZUtils::getBackgroundMusicVolume());
    if (!KZUtils::getIsEffectMute()) {
        AudioEngine::instance().setAllVolume(1.f, KZUtils::getBackgroundMusicId());
    }
}

/// False for a result that belongs to whoever asked for it.
bool handleInToolkit(int code, const std::string& text, HostAction action) {
    switch (action) {
    case HostAction::CustomEvent:
        dispatchNamedEvent(text);
        return true;
    case HostAction::QuitPrompt:
        Director::instance().end();
        return true;
    case HostAction::FullScreenContentStarted:
        silence();
        Director::instance().pause();
        return true;
    case HostAction::FullScreenContentEnded:
        Director::instance().resume();
        restoreVolumes();
        return true;
    case HostAction::HostSoundStarted:
        silence();
        return true;
    case HostAction::RestoreSound:
    case HostAction::HostSoundEnded:
        restoreVolumes();
        return true;
    case HostAction::MoreGameDialogShown:
        dispatchSoon({kMoreGameEvent, "show"});
        return true;
    case HostAction::MoreGameDialogClosed:
        dispatchSoon({kMoreGameEvent, "close"});
        return true;
    case HostAction::MoreGameSelected:
        dispatchSoon({kMoreGameEvent, "selected"});
        return true;
    case HostAction::OfferwallReward:
        dispatchSoon({kOfferwallEvent, {}, code});
        return true;
    default:
        return false;
    }
}

} // namespace

void KZUtils::setHost(Host* host) {
    s_host = host;
}

void KZUtils::callaction_void(HostAction action, const std::string& text) {
    if (s_host) {
        s_host->call(action, text);
    }
}

void KZUtils::callaction_void_callback(HostAction action, int value, const std::string& text, HostCallback callback) {
    s_lastCallbackType = action;
    // Stored before the host is called, so a result that arrives during the call already finds its
    // callback. An empty callback clears the previous one.
    s_pendingCallback = std::move(callback);
    if (s_host) {
        s_host->callForResult(action, value, text);
    }
}

std::string KZUtils::callaction_retstr(HostAction action, const std::string& text) {
    return s_host ? s_host->query(action, text) : std::string();
}

void KZUtils::clearActionCallback() {
    s_pendingCallback = nullptr;
}

HostAction KZUtils::getLastActionCallbackType() {
    return s_lastCallbackType;
}

void KZUtils::onHostResult(int code, const std::string& text, HostAction action) {
    if (code == kHostLowMemoryCode) {
        TextureCache::instance().removeUnusedTextures();
    } else if (!handleInToolkit(code, text, action) && s_pendingCallback) {
        // The callback is looked up when the timer fires, not captured now, so
        // clearActionCallback() can still cancel a result that is waiting. The slot is not emptied
        // after the call, so one request can receive several results.
        KZUtilsTimer::shared().start([code, text] {
            // A copy, because the callback may replace or clear itself.
            if (const HostCallback callback = s_pendingCallback) {
                callback(code, text);
            }
        });
    }
}

} // namespace ravok
