/*
 * Implements the C interface on top of the engine's singletons. `s_game` marks whether a game is
 * running: `ravok_start` sets it after its checks, `ravok_stop` clears it, and the entries that
 * drive the game test it first. Requests leave through `KZUtils` and `CallbackHost` to the host's
 * C functions, and answers return through `ravok_host_result`. Frames, touches and keys go to the
 * director and the event dispatcher.
 */
#include "shell/api/ravok.h"

#include <memory>

#include "platform/audio/audio_engine.h"
#include "platform/core/clock.h"
#include "platform/core/heap.h"
#include "platform/core/log.h"
#include "platform/files/file_system.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/gl_device.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "shell/loading/loading.h"
#include "shell/startup/startup_hooks.h"
#include "toolkit/host/host.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

/// Every scene needs this file, so a folder without it does not hold the game's assets.
constexpr const char* kLandmarkAsset = "game/json/p000_common.json";

/// The host, as reached through the callbacks that it gave.
class CallbackHost : public Host {
public:
    // Copies the table of callbacks, so the config may go away after `ravok_start`. What `context`
    // points to must live on.
    explicit CallbackHost(const RavokHost& callbacks) : m_callbacks(callbacks) {}

    void call(HostAction action, const std::string& text) override {
        if (m_callbacks.call) {
            m_callbacks.call(m_callbacks.context, static_cast<int>(action), text.c_str());
        }
    }

    void callForResult(HostAction action, int value, const std::string& text) override {
        if (m_callbacks.call_for_result) {
            m_callbacks.call_for_result(m_callbacks.context, static_cast<int>(action), value, text.c_str());
        }
    }

    // The reply is copied into a string at once, so the host's buffer is not held on to. A missing
    // function and a null reply both give an empty string.
    std::string query(HostAction action, const std::string& text) override {
        const char* reply = m_callbacks.query
                                ? m_callbacks.query(m_callbacks.context, static_cast<int>(action), text.c_str())
                                : nullptr;
        return reply ? reply : "";
    }

private:
    RavokHost m_callbacks;
};

/// What exists from `ravok_start` to `ravok_stop`. Without it, every other entry does nothing.
struct RunningGame {
    // Declared before the hooks, so it is destroyed after them.
    CallbackHost host;
    StartupHooks hooks;
};

std::unique_ptr<RunningGame> s_game;

Size toSize(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A value outside the enum, which C callers can pass, counts as a cancelled touch.
TouchPhase toTouchPhase(RavokTouchPhase phase) {
    switch (phase) {
    case RAVOK_TOUCH_BEGAN:
        return TouchPhase::Began;
    case RAVOK_TOUCH_MOVED:
        return TouchPhase::Moved;
    case RAVOK_TOUCH_ENDED:
        return TouchPhase::Ended;
    default:
        return TouchPhase::Cancelled;
    }
}

} // namespace
} // namespace ravok

using namespace ravok;

const char* ravok_version() {
    return RAVOK_VERSION;
}

RavokSurfaceFormat ravok_surface_format() {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

RavokStatus ravok_start(const RavokConfig* config) {
    if (s_game) {
        return RAVOK_ALREADY_STARTED;
    }
    // The config itself is tested first, as the other tests read from it. The host's functions are
    // not tested, because `CallbackHost` copes with null ones.
    if (!config || !config->assets_folder || !config->data_folder || config->width <= 0 || config->height <= 0) {
        return RAVOK_BAD_CONFIG;
    }
    setLogVerbose(config->verbose != 0);
    logDebug("main", "%s", __func__);

    FileSystem& files = FileSystem::instance();
    // The root must be set before the landmark is looked up, since its path is relative. A start
    // refused from here on leaves `s_game` empty, so the host can try again with another folder.
    files.setAssetRoot(config->assets_folder);
    if (!files.exists(kLandmarkAsset)) {
        return RAVOK_NO_ASSETS;
    }
    if (!gl::hasContext()) {
        return RAVOK_NO_GRAPHICS;
    }
    heap::returnLargeBlocks();
    // Without a folder to save in the child can still play; each save that fails is logged.
    files.setWritablePath(config->data_folder);
    // Under the test clock no sound device is opened.
    if (!Clock::isTestClock()) {
        AudioEngine::instance().openDevice();
    }

    // Set before `onLaunched`, so that a request made during launch finds the host, and an answer
    // given at once is not dropped by `ravok_host_result`. The host's address stays valid until
    // `s_game` is reset.
    s_game.reset(new RunningGame{CallbackHost(config->host)});
    KZUtils::setHost(&s_game->host);
    s_game->hooks.onLaunched(toSize(config->width, config->height));
    return RAVOK_OK;
}

void ravok_stop() {
    if (!s_game) {
        return;
    }
    // The director goes first, while the host, the textures and the sound device are still there
    // for anything it does on the way out. The caches are emptied only after that.
    Director::instance().shutDown();
    KZUtils::clearActionCallback();
    KZUtils::releaseLastScreenShot();
    // `KZUtils` holds a plain pointer into `s_game`, so it must let go before the reset below.
    KZUtils::setHost(nullptr);
    KZSkeletonDataCache::getInstance()->removeAllSkeletonData();
    TextureCache::instance().removeAllTextures();
    AudioEngine::instance().closeDevice();
    s_game.reset();
    // Ends the life of the text that `ravok_failure` returned.
    Loading::clearFailure();
}

// Without a game the area is all zeros. Fractions of a pixel are cut off, so 12.5 becomes 12.
RavokArea ravok_resize(int width, int height) {
    if (!s_game) {
        return {};
    }
    Director::instance().resizeWindow(toSize(width, height));
    const Rect& area = Director::instance().getViewport();
    return {static_cast<int>(area.origin.x), static_cast<int>(area.origin.y), static_cast<int>(area.size.width),
            static_cast<int>(area.size.height)};
}

RavokFrame ravok_frame() {
    Director& director = Director::instance();
    // Tested before the pause, so a game that ended while paused reports its end and not an
    // endless idle.
    if (!s_game || director.hasEnded()) {
        return RAVOK_FRAME_ENDED;
    }
    if (director.isPaused()) {
        return RAVOK_FRAME_IDLE;
    }
    director.runFrame();
    return RAVOK_FRAME_DRAWN;
}

// Points into the string that `Loading` keeps, so the caller must not free it. No failure gives
// null, not an empty text.
const char* ravok_failure() {
    return Loading::getFailure().empty() ? nullptr : Loading::getFailure().c_str();
}

void ravok_touch(RavokTouchPhase phase, int64_t finger, float x, float y) {
    // Positions that are infinite or not a number are dropped before they reach the conversion to
    // world coordinates.
    if (s_game && std::isfinite(x) && std::isfinite(y)) {
        EventDispatcher::instance().postTouch(toTouchPhase(phase), finger, Director::instance().windowToWorld({x, y}));
    }
}

void ravok_key(RavokKey key) {
    if (s_game && (key == RAVOK_KEY_BACK || key == RAVOK_KEY_MENU)) {
        // One stroke is a press followed by a release, both posted in this call.
        for (const bool pressed : {true, false}) {
            EventDispatcher::instance().postKey(key == RAVOK_KEY_BACK ? Key::Back : Key::Menu, pressed);
        }
    }
}

void ravok_pause() {
    if (s_game) {
        s_game->hooks.onEnteredBackground();
    }
}

void ravok_resume() {
    if (s_game) {
        s_game->hooks.onEnteringForeground();
    }
}

int ravok_is_muted() {
    return s_game && KZUtils::getIsBGMusicMute();
}

void ravok_host_result(int code, const char* text, int action) {
    if (s_game) {
        // A null text is passed on as an empty one.
        KZUtils::onHostResult(code, text ? text : "", HostAction{action});
    }
}
