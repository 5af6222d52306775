/*
 * Runs the engine off screen and plays it as a user would. Time passes only through `stepFrame`,
 * which the waiting, touch and key methods all reach by way of `advanceFrames`. Input is posted to
 * the dispatcher first, and the frame that follows delivers it. Reading pixels is separate:
 * `screenshot` draws the present state and reads it back without moving the clock.
 */
#include "support/test_game.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/files/file_system.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "support/offscreen_gl.h"
#include "support/test_paths.h"

namespace ravok {

namespace {

constexpr Size kDesignSize{1363.f, 768.f};

// `mkdtemp` writes the unique ending over the X characters in place, so it needs the string's own
// buffer.
std::string makeTemporaryFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "ravok-test-XXXXXX").string();
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("cannot create " + path);
    }
    return path;
}

// Rounds up, so that at least the given time passes, but forgives a small float error: 0.25 s is
// 15 frames even if the division gives slightly more than 15.
int framesIn(float seconds) {
    constexpr float kRoundingFrames = 0.001f;
    return static_cast<int>(std::ceil(seconds / Director::kFrameSeconds - kRoundingFrames));
}

} // namespace

TestGame::TestGame(const TestGameOptions& options)
    : m_gl(std::make_unique<OffscreenGl>(static_cast<int>(options.window.width),
                                         static_cast<int>(options.window.height))),
      m_ownsDataDir(options.dataDir.empty()) {
    // The lock lets `logged` read while another thread logs. The sink captures `this`, so the
    // destructor has to remove it.
    setLogSink([this](LogLevel level, std::string_view tag, std::string_view message) {
        writeLogToStandardError(level, tag, message);
        const std::lock_guard lock(m_logMutex);
        m_log.emplace_back(level, message);
    });
    Clock::useTestClock();
    Random::pinSeed(options.seed);

    FileSystem& files = FileSystem::instance();
    files.setAssetRoot(options.assetsDir.empty() ? builtAssetsDir() : options.assetsDir);
    files.setWritablePath(m_ownsDataDir ? makeTemporaryFolder() : options.dataDir);
    // The temporary path has no trailing slash, so the folder is read back in the form that the
    // file system gives it.
    m_dataDir = files.writablePath();
    TextureCache::instance().setWaitsForLoader(true);

    Director::instance().setDesignSize(kDesignSize);
    Director::instance().setFrameSize(options.window);
    // This already steps a frame, so the clock, the folders and the sizes must be set by now.
    showScene(Scene::create());
}

TestGame::~TestGame() {
    // The scene and the textures go while the GL surface still exists, since members are destroyed
    // after this body.
    Director::instance().shutDown();
    TextureCache::instance().removeAllTextures();
    setLogSink(nullptr);
    // A folder that the caller named is left in place. The error code keeps a failed removal from
    // throwing out of the destructor.
    if (m_ownsDataDir) {
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
}

Scene* TestGame::scene() const {
    return Director::instance().getRunningScene();
}

void TestGame::addNode(Node* node, int z) {
    scene()->addChild(node, z);
}

void TestGame::showScene(Scene* scene) {
    Director::instance().replaceScene(scene);
    advanceFrames();
}

void TestGame::stepFrame(float seconds) {
    // The clock moves first, so that code run by the frame sees the new time.
    Clock::advance(seconds);
    if (m_frameRunner) {
        m_frameRunner(seconds);
    } else {
        Director::instance().step(seconds);
    }
}

void TestGame::advanceFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        stepFrame(Director::kFrameSeconds);
    }
}

void TestGame::advance(float seconds) {
    advanceFrames(framesIn(seconds));
}

bool TestGame::advanceUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is checked before the first frame and again after the last. One that already
    // holds costs no frame, and a timeout of 0 still gets one check.
    for (int framesLeft = framesIn(timeoutSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        advanceFrames();
    }
    return true;
}

void TestGame::touchDown(Vec2 point, int finger) {
    // The point is kept because `touchUp` and `touchCancel` are given none. `at` throws for a
    // finger outside 0 to 9.
    m_fingers.at(finger) = point;
    EventDispatcher::instance().postTouch(TouchPhase::Began, finger, point);
    advanceFrames();
}

void TestGame::touchMove(Vec2 point, int finger) {
    // Zero seconds still makes one frame in `slide`, so the finger jumps there in a single move.
    slideTo(point, 0.f, finger);
}

void TestGame::slideTo(Vec2 point, float seconds, int finger) {
    slide({{finger, point}}, seconds);
}

void TestGame::slide(const std::vector<std::pair<int, Vec2>>& goals, float seconds) {
    for (int framesLeft = std::max(framesIn(seconds), 1); framesLeft > 0; --framesLeft) {
        for (const auto& [finger, goal] : goals) {
            Vec2& point = m_fingers.at(finger);
            // Each step covers an equal share of what is left. From 0 to 90 in three frames the
            // factors are 2/3, 1/2 and 0, which gives 30, 60 and exactly 90.
            point = goal + (point - goal) * (static_cast<float>(framesLeft - 1) / static_cast<float>(framesLeft));
            EventDispatcher::instance().postTouch(TouchPhase::Moved, finger, point);
        }
        advanceFrames();
    }
}

void TestGame::touchUp(int finger) {
    EventDispatcher::instance().postTouch(TouchPhase::Ended, finger, m_fingers.at(finger));
    advanceFrames();
}

void TestGame::touchCancel(int finger) {
    EventDispatcher::instance().postTouch(TouchPhase::Cancelled, finger, m_fingers.at(finger));
    advanceFrames();
}

void TestGame::tap(Vec2 point) {
    touchDown(point);
    touchUp();
}

void TestGame::drag(Vec2 from, Vec2 to, float seconds) {
    touchDown(from);
    slideTo(to, seconds);
    touchUp();
}

void TestGame::dragTwoFingers(Vec2 firstFrom, Vec2 firstTo, Vec2 secondFrom, Vec2 secondTo, float seconds) {
    touchDown(firstFrom, 0);
    touchDown(secondFrom, 1);
    slide({{0, firstTo}, {1, secondTo}}, seconds);
    touchUp(1);
    touchUp(0);
}

void TestGame::pressBack() {
    EventDispatcher::instance().postKey(Key::Back, true);
    EventDispatcher::instance().postKey(Key::Back, false);
    advanceFrames();
}

Vec2 TestGame::centreOf(const Node* node) {
    // The bounding box is in the parent's space, so it is the parent that converts it to world
    // space.
    const Vec2 centre = node->getBoundingBox().centre();
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

Image TestGame::screenshot() {
    Director::instance().draw();
    return Renderer::instance().readFrame();
}

bool TestGame::saveScreenshot(const std::string& pngPath) {
    return screenshot().saveToFile(std::filesystem::absolute(pngPath).string(), true);
}

Color4 TestGame::pixelAt(Vec2 point) {
    const Director& director = Director::instance();
    const Rect& visible = director.getVisibleRect();
    const Vec2 pixel = (point - visible.origin) * director.getPixelsPerPoint();
    const Image frame = screenshot();
    // World y runs upwards while the picture starts with its top row. In a frame 768 pixels high,
    // a pixel y of 10 is row 757.
    return frame.pixel(static_cast<int>(std::floor(pixel.x)),
                       frame.height() - 1 - static_cast<int>(std::floor(pixel.y)));
}

std::vector<std::string> TestGame::logged(LogLevel level) const {
    const std::lock_guard lock(m_logMutex);
    std::vector<std::string> messages;
    for (const auto& [lineLevel, message] : m_log) {
        if (lineLevel == level) {
            messages.push_back(message);
        }
    }
    return messages;
}

} // namespace ravok
