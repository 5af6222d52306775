/*
 * Turns a tactic's decisions into touches on the hosted game and moves game time on as it does so.
 * `playUntil` is the main loop: `noticeScene` picks a tactic for the scene on show, the tactic
 * makes a move through the gesture methods, and then the log and the time since the last progress
 * are checked. Trouble leaves through `fail`, which throws. The gestures share one finger, kept in
 * `m_finger` and `m_isFingerDown`.
 */
#include "play/player.h"

#include "framework/pet/finish_dialog.h"
#include "platform/core/clock.h"
#include "platform/core/strings.h"
#include "platform/scene/director.h"
#include "play/tactic.h"
#include "salon/state/game_manager.h"
#include "shell/loading/loading.h"
#include "shell/scene/p_base.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

#include <filesystem>

namespace ravok {
namespace {

// No child would keep at one step for longer than this without getting anywhere.
constexpr double kStuckSeconds = 90.0;
constexpr float kSceneChangeSeconds = 20.f;
constexpr float kGlanceSeconds = 0.1f;
constexpr float kTapSeconds = 0.07f;
constexpr float kGrabSeconds = 0.2f;
constexpr float kLiftSeconds = 0.25f;
constexpr float kFinishPoseSeconds = 0.9f;

double now() {
    return static_cast<double>(Clock::nowMs()) / 1000.0;
}

// Stops 4 points short of the edge: with the area starting at x = 0, a point at -50 lands at 4.
Vec2 onScreen(Vec2 point) {
    constexpr float kBezelPoints = 4.f;
    return Director::instance().getVisibleRect().grown(-kBezelPoints).clamp(point);
}

} // namespace

Player::Player(const PlayOptions& options)
    : m_options(options), m_game(std::make_unique<HostedGame>(options.game)),
      m_choices(options.game.seed * 10 + options.pet) {
    if (!options.shotsDir.empty()) {
        std::filesystem::create_directories(options.shotsDir);
    }
    m_game->launch();
}

Player::~Player() = default;

PBase& Player::open(GameNumber number) {
    GameUtil::getInstance()->setGamePetTag(m_options.pet);
    if (number <= GameNumber::CleanRoom) {
        GameManager::getInstance()->playGame(GameData::gameNumberToTag(number), {}, 0);
    }
    if (!Loading::gotoScene(number) || !waitUntil([] { return look::scene() != nullptr; }, kSceneChangeSeconds)) {
        fail(strFormat("scene %d did not open", static_cast<int>(number)));
    }
    noticeScene();
    checkLog();
    return *look::scene();
}

void Player::playUntil(const std::function<bool()>& isDone) {
    m_progressSeconds = now();
    for (noticeScene(); !isDone(); noticeScene()) {
        // Held strongly, since the move below may end the scene while the tactic still uses it.
        const RefPtr<PBase> scene = look::scene();
        if (look::first<FinishDialog>(scene) && !m_stepsSeen.contains("finish")) {
            // The step takes the picture, so the pose has to come first. The tactic gets its turn
            // again from the next round.
            wait(kFinishPoseSeconds);
            step("finish");
        } else if (scene && m_tactic) {
            m_tactic->move(*this, *scene);
            release();
        }
        wait(kGlanceSeconds);
        checkLog();
        // Only a new scene or a step's first mention counts as progress, so a tactic that goes
        // round in the same steps fails here, and so does a loading screen that never ends.
        if (now() - m_progressSeconds > kStuckSeconds) {
            shot("stuck");
            fail(m_tactic || !scene ? "stuck" : "no tactic plays this scene");
        }
    }
    checkLog();
}

// Since the condition given to `playUntil` never holds, the way out is an exception thrown from
// `step`, through the tactic's `move`. That skips the rest of the gesture, and also the release
// after it, so a finger that was down stays down.
void Player::playUntilStep(const std::string& name) {
    struct StepReached {};
    m_onStep = [&name](const std::string& step) {
        if (step == name) {
            throw StepReached{};
        }
    };
    try {
        playUntil([] { return false; });
    } catch (const StepReached&) {
        m_onStep = nullptr;
    }
}

void Player::noticeScene() {
    // With nothing on show the old name, tactic and steps stay, so a failure during a fade still
    // names the last scene.
    PBase* scene = look::scene();
    if (!scene || scene == m_scene) {
        return;
    }
    m_scene = scene;
    m_sceneName = scene->getGameName();
    m_tactic = Tactic::create(scene->getGameNumber());
    m_scenesVisited.insert(scene->getGameNumber());
    m_step = "arrival";
    m_stepsSeen.clear();
    m_shotsTaken.clear();
    m_progressSeconds = now();
}

void Player::step(const std::string& name) {
    m_step = name;
    if (m_stepsSeen.insert(name).second) {
        m_progressSeconds = now();
        shot(name);
    }
    // Runs for a repeated step too, so `playUntilStep` can stop at one seen before.
    if (m_onStep) {
        m_onStep(name);
    }
}

void Player::shot(const std::string& name) {
    if (m_options.shotsDir.empty() || !m_shotsTaken.insert(name).second) {
        return;
    }
    const std::string file = strFormat("%s/%03d_%s_%s.png", m_options.shotsDir.c_str(), ++m_shotCount,
                                       m_sceneName.c_str(), replaceAll(name, " ", "_").c_str());
    if (!m_game->saveScreenshot(file)) {
        fail("cannot save " + file);
    }
}

void Player::fail(const std::string& why) const {
    throw PlayFailure(strFormat("%s, in %s at \"%s\"", why.c_str(), m_sceneName.c_str(), m_step.c_str()));
}

void Player::checkLog() const {
    // Missing things fail the run even where errors are expected.
    for (const std::string& message : m_game->logged(LogLevel::Missing)) {
        fail("missing " + message);
    }
    if (m_options.expectsErrors) {
        return;
    }
    for (const std::string& message : m_game->logged(LogLevel::Error)) {
        fail("error: " + message);
    }
}

int Player::choose(int count) {
    return count > 0 ? static_cast<int>(m_choices() % static_cast<unsigned>(count)) : 0;
}

Node* Player::choose(const std::vector<Node*>& nodes) {
    return nodes.empty() ? nullptr : nodes[choose(static_cast<int>(nodes.size()))];
}

void Player::wait(float seconds) {
    m_game->advance(seconds);
}

bool Player::waitUntil(const std::function<bool()>& condition, float seconds) {
    return m_game->advanceUntil(condition, seconds);
}

void Player::tap(Vec2 point) {
    press(point);
    wait(kTapSeconds);
    release();
}

bool Player::tap(Node* node) {
    if (!look::canTouch(node)) {
        return false;
    }
    tap(look::touchArea(node).centre());
    return true;
}

bool Player::tapNext(PBase& scene) {
    return scene.nextIsVisible() && tap(scene.getNextButton());
}

void Player::drag(Vec2 from, Vec2 to, float speed) {
    press(from);
    moveTo(to, speed);
    release();
}

void Player::pinch(Vec2 point, Vec2 from, Vec2 to) {
    constexpr int kSecondFinger = 1;
    constexpr int kSteps = 30;
    press(point);
    m_game->touchDown(point + from, kSecondFinger);
    for (int step = 0; step <= kSteps; ++step) {
        // It starts slowly, as a finger does: the first steps only tell the gesture where it begins.
        const float time = static_cast<float>(step) / kSteps;
        // After half the time, 0.5 squared puts the finger a quarter of the way along.
        m_game->touchMove(point + from.lerp(to, time * time), kSecondFinger);
        wait(0.5f / kSteps);
    }
    m_game->touchUp(kSecondFinger);
    release();
}

void Player::pressBack() {
    m_game->pressBack();
    wait(kLiftSeconds);
}

void Player::press(Vec2 point) {
    release();
    m_finger = onScreen(point);
    m_isFingerDown = true;
    m_game->touchDown(m_finger);
}

bool Player::grab(Node* node) {
    if (!look::canTouch(node)) {
        return false;
    }
    press(look::touchArea(node).centre());
    wait(kGrabSeconds);
    return true;
}

void Player::moveTo(Vec2 point, float speed) {
    const Vec2 from = std::exchange(m_finger, onScreen(point));
    m_game->slideTo(m_finger, from.distance(m_finger) / speed);
}

void Player::carryTo(const Node* tip, Vec2 target, float speed) {
    // Keeps the tip's offset from the finger: with the finger at (100, 100), the tip at (120, 150)
    // and the target (300, 300), the finger goes to (280, 250). The offset is read once, before
    // the move.
    moveTo(tip ? m_finger + target - look::position(tip) : target, speed);
}

void Player::scrub(const Rect& area, float rowHeight, const Node* tip, const std::function<bool()>& goOn) {
    const WeakPtr<const Node> heldTip = tip;
    bool rightwards = true;
    // Runs one row past the bottom, and `std::max` brings that row back to the edge. An area from
    // 0 to 100 with rows of 40 is swept at 100, 60, 20 and 0.
    for (float y = area.maxY(); y > area.minY() - rowHeight; y -= rowHeight, rightwards = !rightwards) {
        // Each row starts at the side where the last one ended.
        for (const bool atRight : {!rightwards, rightwards}) {
            if ((tip && !heldTip) || (goOn && !goOn())) {
                return;
            }
            carryTo(heldTip, {atRight ? area.maxX() : area.minX(), std::max(y, area.minY())});
        }
    }
}

void Player::release() {
    if (std::exchange(m_isFingerDown, false)) {
        m_game->touchUp();
        wait(kLiftSeconds);
    }
}

} // namespace ravok
