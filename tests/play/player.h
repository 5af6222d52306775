#pragma once

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "play/look.h"
#include "shell/state/game_number.h"
#include "support/hosted_game.h"

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravok {

class Tactic;

/// The player is stuck, or the game asked for something that is not there. The text says where.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    TestGameOptions game;
    int pet = 1;
    /// Where to save a picture of each step; empty saves none.
    std::string shotsDir = {};
    /// For tests that break the device on purpose: an error in the log does not fail the run.
    bool expectsErrors = false;
};

/// A child at the real game, on the test clock and off screen. After set-up it may look at the scene (see `look`), but
/// it acts only through touches and keys, at a child's speed and within the visible area. Gestures take game time, so a
/// node may be gone when one returns: look again, or hold it in a `WeakPtr`. One per process.
class Player {
public:
    /// How fast a finger travels when nothing else is said, in points a second.
    static constexpr float kFingerSpeed = 700.f;

    /// Launches the game, which starts at its splash.
    explicit Player(const PlayOptions& options = {});
    ~Player();

    /// Frames, raw fingers, pixels and the log.
    HostedGame& game() { return *m_game; }

    // Set-up

    /// The pet of the scenes opened from now on.
    void setPet(int pet) { m_options.pet = pet; }
    /// Goes to a scene by way of the loading screen, as the salon would, and waits for it.
    PBase& open(GameNumber number);

    // Playing

    /// Lets the scenes' tactics move until the condition holds. Fails when a step takes too long.
    void playUntil(const std::function<bool()>& isDone);
    /// Plays until a tactic names that step, and stops before its gesture.
    void playUntilStep(const std::string& name);
    /// Names what the player is busy with. The first time, that saves a picture and restarts the wait for being stuck.
    void step(const std::string& name);
    bool hasSeenStep(const std::string& name) const { return m_stepsSeen.contains(name); }
    /// Whether the player has been in that scene since the launch.
    bool hasVisited(GameNumber scene) const { return m_scenesVisited.contains(scene); }
    /// Saves a picture, once for each name in a scene: for showing a step half done.
    void shot(const std::string& name);
    [[noreturn]] void fail(const std::string& why) const;
    /// 0 to `count` - 1. The player's own choices do not disturb the game's random numbers.
    int choose(int count);
    /// One of the nodes; null when there are none.
    Node* choose(const std::vector<Node*>& nodes);

    // Gestures. Points are in world space and are pulled into the visible area.

    void wait(float seconds);
    /// False when the condition has not come true in time.
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    void tap(Vec2 point);
    /// Taps the middle of the node's touch area. False, doing nothing, when it takes no touches.
    bool tap(Node* node);
    /// Taps the scene's Next button if it is on offer.
    bool tapNext(PBase& scene);
    void drag(Vec2 from, Vec2 to, float speed = kFingerSpeed);
    /// Holds one finger on the point while a second goes from one offset from it to another, in half a second.
    void pinch(Vec2 point, Vec2 from, Vec2 to);
    void pressBack();

    void press(Vec2 point);
    /// Presses the node and holds it long enough for a tool to slide under the finger. False as for `tap`.
    bool grab(Node* node);
    void moveTo(Vec2 point, float speed = kFingerSpeed);
    /// Moves the finger so that `tip`, a part of what it holds, arrives at `target`.
    void carryTo(const Node* tip, Vec2 target, float speed = kFingerSpeed);
    /// Zigzags down over the area, with `tip` as in `carryTo` or with the finger itself, while `goOn` holds.
    void scrub(const Rect& area, float rowHeight, const Node* tip = nullptr, const std::function<bool()>& goOn = {});
    /// Does nothing when the finger is already up.
    void release();
    Vec2 finger() const { return m_finger; }

private:
    void noticeScene();
    void checkLog() const;

    PlayOptions m_options;
    std::unique_ptr<HostedGame> m_game;
    std::mt19937_64 m_choices;

    WeakPtr<Node> m_scene;
    std::unique_ptr<Tactic> m_tactic;
    std::set<GameNumber> m_scenesVisited;
    std::string m_sceneName = "start-up";
    std::string m_step = "arrival";
    std::set<std::string> m_stepsSeen;
    std::set<std::string> m_shotsTaken;
    std::function<void(const std::string&)> m_onStep;
    double m_progressSeconds = 0.0;
    int m_shotCount = 0;

    Vec2 m_finger;
    bool m_isFingerDown = false;
};

} // namespace ravok
