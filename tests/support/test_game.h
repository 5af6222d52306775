#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/log.h"
#include "platform/render/image.h"

namespace ravok {

class Node;
class OffscreenGl;
class Scene;

struct TestGameOptions {
    /// In pixels. At the design size a pixel is a point.
    Size window{1363.f, 768.f};
    std::uint64_t seed = 1;
    /// Empty: the built assets.
    std::string assetsDir = {};
    /// Empty: a temporary folder that is deleted afterwards.
    std::string dataDir = {};
};

/// The engine on an off-screen window, a test clock and a fixed seed, with fingers to play it. One at a time.
///
/// It starts with an empty scene. Frames are stepped but not drawn until someone asks for pixels. Every frame drains
/// the autorelease pool: hold a node that is not on stage in a `RefPtr`. All points are in world space.
class TestGame {
public:
    explicit TestGame(const TestGameOptions& options = {});
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;
    ~TestGame();

    /// The writable folder, with a trailing slash.
    const std::string& dataDir() const { return m_dataDir; }

    // Scenes

    Scene* scene() const;
    /// Adds the node to the running scene and hands it back.
    template <typename T>
    T* addToScene(T* node, int z = 0) {
        addNode(node, z);
        return node;
    }
    /// Changes to the scene without a fade; takes one frame.
    void showScene(Scene* scene);

    // Time

    /// One frame of the given length (the director clamps very long ones).
    void stepFrame(float seconds);
    /// From now on `stepFrame` moves the clock and leaves the frame itself to `runner`, which may also draw it.
    void setFrameRunner(std::function<void(float seconds)> runner) { m_frameRunner = std::move(runner); }
    void advanceFrames(int count = 1);
    /// As many frames of a sixtieth of a second as it takes for that time to pass.
    void advance(float seconds);
    /// Steps until the condition holds; false if it still does not after the timeout.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, float timeoutSeconds = 30.f);

    // Input. Each call takes at least one frame, which delivers it.

    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    /// Moves a finger that is down along a straight line, a step each frame.
    void slideTo(Vec2 point, float seconds = 0.25f, int finger = 0);
    void touchUp(int finger = 0);
    void touchCancel(int finger = 0);
    void tap(Vec2 point);
    void tap(const Node* node) { tap(centreOf(node)); }
    void drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    /// Puts two fingers down, one after the other, slides both at once and lifts them.
    void dragTwoFingers(Vec2 firstFrom, Vec2 firstTo, Vec2 secondFrom, Vec2 secondTo, float seconds = 0.25f);
    void pressBack();
    /// The middle of the node's bounding box.
    static Vec2 centreOf(const Node* node);

    // Pixels. Each call draws a frame.

    /// The whole window, top row first.
    Image screenshot();
    bool saveScreenshot(const std::string& pngPath);
    Color4 pixelAt(Vec2 point);

    // Log

    /// The messages logged so far at that level.
    std::vector<std::string> logged(LogLevel level) const;

private:
    static constexpr int kFingerCount = 10;

    void addNode(Node* node, int z);
    void slide(const std::vector<std::pair<int, Vec2>>& goals, float seconds);

    std::unique_ptr<OffscreenGl> m_gl;
    std::string m_dataDir;
    bool m_ownsDataDir = false;
    std::function<void(float)> m_frameRunner;
    std::vector<Vec2> m_fingers = std::vector<Vec2>(kFingerCount);

    mutable std::mutex m_logMutex;
    std::vector<std::pair<LogLevel, std::string>> m_log;
};

} // namespace ravok
