/*
 * Drives a game frame by frame and maps the design area to the window. Each step first moves a
 * scene change on, then delivers input and loaded textures, ticks the scheduler and drains the
 * autorelease pool; drawing follows separately. A scene change passes from m_requested to m_fade
 * and ends in m_runningScene, with input switched off on the way. The frame and design sizes
 * decide the visible rectangle, and together with the viewport that gives the conversions between
 * window pixels and world points.
 */
#include "platform/scene/director.h"

#include <limits>

#include "platform/action/scheduler.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/files/key_value_store.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/scene.h"

namespace ravok {

Director& Director::instance() {
    // Never destroyed: nodes that other singletons hold may still ask for the scheduler at exit.
    static Director* const s_instance = new Director();
    return *s_instance;
}

Director::Director() : m_scheduler(std::make_unique<Scheduler>()), m_events(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setFrameSize(const Size& pixels) {
    // A minimised window reports no size; the last real one stays in use.
    if (!pixels.isEmpty()) {
        m_frameSize = pixels;
        m_viewport = {{}, pixels};
        fitDesignToFrame();
    }
}

void Director::resizeWindow(const Size& pixels) {
    if (pixels.isEmpty() || m_frameSize.isEmpty()) {
        setFrameSize(pixels);
        return;
    }
    // The smaller ratio keeps the whole picture inside the window. A frame of 800 x 600 in a
    // window of 1000 x 600 has ratios 1.25 and 1, so it stays 800 x 600 and starts at x = 100.
    const Size fitted = m_frameSize * std::min(pixels.width / m_frameSize.width, pixels.height / m_frameSize.height);
    const Size size{std::round(fitted.width), std::round(fitted.height)};
    m_viewport = {{std::floor((pixels.width - size.width) / 2.f), std::floor((pixels.height - size.height) / 2.f)},
                  size};
}

void Director::setDesignSize(const Size& size) {
    m_designSize = size;
    fitDesignToFrame();
}

void Director::fitDesignToFrame() {
    if (m_designSize.isEmpty()) {
        m_visibleRect = {{}, m_frameSize};
        return;
    }
    Size visible = m_designSize;
    if (!m_frameSize.isEmpty()) {
        // Only one side is cut, the one that is too long for the frame's shape. A design of 960 x
        // 640 in a frame of 1280 x 720 keeps its width, and its height becomes 960 * 720 / 1280 =
        // 540, which hides 50 units at the top and 50 at the bottom.
        visible.width = std::min(visible.width, m_designSize.height * m_frameSize.width / m_frameSize.height);
        visible.height = std::min(visible.height, m_designSize.width * m_frameSize.height / m_frameSize.width);
    }
    m_visibleRect = Rect::centredOn(m_designSize.centre(), visible);
}

Vec2 Director::getVisibleCenter() const {
    return m_visibleRect.centre();
}

float Director::getPixelsPerPoint() const {
    // Before a frame size is known the scale is 1, which also keeps windowToWorld from dividing by
    // 0.
    return m_viewport.isEmpty() ? 1.f : m_viewport.size.width / m_visibleRect.size.width;
}

float Director::getPixelsPerPointY() const {
    return m_viewport.isEmpty() ? 1.f : m_viewport.size.height / m_visibleRect.size.height;
}

Vec2 Director::windowToWorld(const Vec2& pixel) const {
    const Vec2 fromTopLeft = (pixel - m_viewport.origin) / getPixelsPerPoint();
    return {m_visibleRect.minX() + fromTopLeft.x, m_visibleRect.maxY() - fromTopLeft.y};
}

Vec2 Director::worldToWindow(const Vec2& point) const {
    const Vec2 fromTopLeft{point.x - m_visibleRect.minX(), m_visibleRect.maxY() - point.y};
    return m_viewport.origin + fromTopLeft * getPixelsPerPoint();
}

void Director::replaceScene(Scene* scene, float fadeSeconds, const Color3& fadeColor) {
    // A refused call leaves an earlier request in place.
    if (!scene || scene->isRunning()) {
        logError("Director", "the next scene is null or already running");
        return;
    }
    m_requested = SceneChange{scene, fadeSeconds, fadeColor};
}

bool Director::isChangingScene() const {
    return m_requested || m_fade;
}

void Director::beginSceneChange() {
    // The old scene hears of its cancelled touches while it is still whole.
    m_events->cancelAllTouches();
    m_events->setInputEnabled(false);
    // The request moves to m_fade even when there is no fade, because finishFade takes the scene
    // from there. It also leaves m_requested free for a request made by the hooks below.
    m_fade = std::exchange(m_requested, std::nullopt);
    if (m_runningScene) {
        m_runningScene->onExitTransitionDidStart();
    }
    if (m_fade->fadeSeconds > 0.f) {
        // During a fade both scenes are entered; the old one exits in finishFade.
        m_fade->scene->onEnter();
    } else {
        finishFade();
    }
}

void Director::advanceFade(float dt) {
    m_fade->elapsedSeconds += dt;
    if (m_fade->elapsedSeconds >= m_fade->fadeSeconds) {
        finishFade();
    }
}

void Director::finishFade() {
    // The old scene is torn down before its pointer is replaced, and without a fade also before
    // the new scene enters.
    tearDownRunningScene();
    m_runningScene = m_fade->scene;
    m_fade.reset();
    m_events->setInputEnabled(true);
    // After a fade the scene has already entered in beginSceneChange, and onEnter must not run
    // twice.
    if (!m_runningScene->isRunning()) {
        m_runningScene->onEnter();
    }
    m_runningScene->onEnterTransitionDidFinish();
}

void Director::tearDownRunningScene() {
    if (m_runningScene) {
        m_tearingDown = true;
        m_runningScene->onExit();
        m_runningScene->cleanup();
        m_runningScene.reset();
        m_tearingDown = false;
    }
}

void Director::runFrame() {
    const std::int64_t now = Clock::nowMicroseconds();
    // The first frame, and the first after resume, have no earlier time to compare with and count
    // as one nominal frame.
    const float elapsed = m_lastFrameUs ? static_cast<float>(now - *m_lastFrameUs) * 1e-6f : kFrameSeconds;
    m_lastFrameUs = now;
    step(elapsed);
    draw();
}

void Director::step(float dt) {
    if (m_paused) {
        return;
    }
    dt = std::clamp(dt, 0.f, kLongestStepSeconds);
    ++m_totalFrames;

    // A change that is asked for during a fade waits for its end, so that every scene gets all its hooks.
    if (m_fade) {
        advanceFade(dt);
    } else if (m_requested) {
        beginSceneChange();
    }
    m_events->deliverInput();
    TextureCache::instance().deliverLoaded();
    m_scheduler->tick(dt);
    // Draining comes after the tick, so objects autoreleased during input or updates last until
    // the frame's work is done.
    drainAutoreleasePool();
    KeyValueStore::instance().endFrame();
}

void Director::draw() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(m_viewport, m_visibleRect);

    // The division is sound because a change without a fade is finished within the step that
    // begins it, so a fade seen here has a length above 0.
    const float fadeProgress = m_fade ? m_fade->elapsedSeconds / m_fade->fadeSeconds : 0.f;
    if (Scene* scene = fadeProgress < 0.5f ? m_runningScene : m_fade->scene) {
        scene->visit(renderer, Affine{});
    }
    if (m_fade) {
        // The cover rises to 1 at the halfway point, where the scenes swap unseen, and falls
        // again: progress 0.25 and 0.75 both give 0.5.
        const float cover = 1.f - std::abs(2.f * fadeProgress - 1.f);
        renderer.setGlobalZ(std::numeric_limits<float>::max());
        renderer.fillRect(m_visibleRect, Color4::from(m_fade->fadeColor, toChannel(cover * 255.f)));
    }
    renderer.endFrame();
}

void Director::pause() {
    m_events->cancelAllTouches();
    m_events->setInputEnabled(false);
    m_paused = true;
    // Saved at once, since a paused step returns before it reaches endFrame.
    KeyValueStore::instance().saveNow();
}

void Director::resume() {
    // A fade that was interrupted by the pause keeps input off until finishFade.
    m_events->setInputEnabled(!m_fade);
    m_paused = false;
    // Forgetting the last time keeps the pause itself out of the next frame's elapsed time.
    m_lastFrameUs.reset();
}

void Director::shutDown() {
    tearDownRunningScene();
    if (m_fade) {
        // The incoming scene of a fade has already entered, so it takes the running scene's place
        // to get the same exit and cleanup. A scene that was merely requested never entered and is
        // just dropped.
        m_runningScene = std::exchange(m_fade, std::nullopt)->scene;
        tearDownRunningScene();
    }
    m_requested.reset();
    m_scheduler->clear();
    m_events->clear();
    drainAutoreleasePool();
    KeyValueStore::instance().saveNow();
    m_ended = false;
    resume();
}

} // namespace ravok
