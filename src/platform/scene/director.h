#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace ravok {

class EventDispatcher;
class Scene;
class Scheduler;

/// Runs the game: owns the current scene, steps and draws frames, and fits the design area to the window.
class Director {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;
    /// A longer frame (a load, a dragged window) counts as this long, so that nothing jumps.
    static constexpr float kLongestStepSeconds = 0.1f;

    static Director& instance();

    Scheduler& scheduler() { return *m_scheduler; }
    EventDispatcher& events() { return *m_events; }

    // Screen. The design area is scaled evenly until it covers the window; what sticks out is cut off on both sides.

    /// The size in pixels that the design area was fitted to.
    const Size& getFrameSize() const { return m_frameSize; }
    void setFrameSize(const Size& pixels);
    /// Follows a window that was resized after the scenes were laid out: the visible area stays as it is, and is shown
    /// as large as fits, centred between black bars.
    void resizeWindow(const Size& pixels);
    /// Where in the window the visible area is shown, in pixels.
    const Rect& getViewport() const { return m_viewport; }
    /// Across. Up and down, `getPixelsPerPointY`: the fit is even, so only the viewport's whole pixels part the two.
    float getPixelsPerPoint() const;
    float getPixelsPerPointY() const;
    /// The design size.
    const Size& getWinSize() const { return m_designSize; }
    void setDesignSize(const Size& size);
    /// The part of the design area that the window shows.
    const Rect& getVisibleRect() const { return m_visibleRect; }
    Size getVisibleSize() const { return m_visibleRect.size; }
    Vec2 getVisibleOrigin() const { return m_visibleRect.origin; }
    Vec2 getVisibleCenter() const;
    /// From the top right corner of the design area to that of the visible area.
    Vec2 getEdgeOffset() const { return Vec2(m_visibleRect.maxX(), m_visibleRect.maxY()) - m_designSize.toVec2(); }
    /// Window pixels count from the top left, y down.
    Vec2 windowToWorld(const Vec2& pixel) const;
    Vec2 worldToWindow(const Vec2& point) const;

    // Scenes. A change takes effect at the start of the next frame; of several requests the last one wins.

    Scene* getRunningScene() const { return m_runningScene.get(); }
    /// Also starts the first scene. With a fade the old scene sinks into the colour and the new one rises out of it, in
    /// `fadeSeconds` altogether; no touch or key is delivered meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0.f, const Color3& fadeColor = Color3{0, 0, 0});
    /// From the request of a change to the end of its fade.
    bool isChangingScene() const;
    /// True while a whole scene is exiting.
    bool isTearingDownScene() const { return m_tearingDown; }

    // Frames

    /// Steps by the time that the clock says has passed, and draws. The host calls it at most 60 times a second.
    void runFrame();
    /// One frame without its drawing: scene change, input, actions, updates, timers, autorelease.
    void step(float dt);
    void draw();
    std::uint64_t getTotalFrames() const { return m_totalFrames; }

    /// Stops time, as when the game goes to the background; touches in progress are cancelled.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    /// Asks the host to quit, which it does after the current frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// Destroys the scenes and drops all timers and listeners. Call it while the
    /// GL context still exists.
    void shutDown();

private:
    struct SceneChange {
        RefPtr<Scene> scene;
        float fadeSeconds = 0.f;
        Color3 fadeColor;
        float elapsedSeconds = 0.f;
    };

    Director();
    ~Director();

    void fitDesignToFrame();
    void beginSceneChange();
    void advanceFade(float dt);
    void finishFade();
    void tearDownRunningScene();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<EventDispatcher> m_events;

    Size m_frameSize;
    Rect m_viewport;
    Size m_designSize;
    Rect m_visibleRect;

    RefPtr<Scene> m_runningScene;
    std::optional<SceneChange> m_requested;
    std::optional<SceneChange> m_fade;

    std::optional<std::int64_t> m_lastFrameUs;
    std::uint64_t m_totalFrames = 0;
    bool m_paused = false;
    bool m_ended = false;
    bool m_tearingDown = false;
};

} // namespace ravok
