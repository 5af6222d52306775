/*
 * Lets a random pair of hands loose on a scene and then checks that ordinary play can still get on
 * from there. `playMonkey` repeats visits until enough seconds have been mashed. In a visit,
 * bursts of mashing alternate with the player's own tactics, and within a burst each frame moves
 * the fingers, may add a disturbance and then steps the game. Random choices come from the
 * player's generator. A burst ends by lifting its fingers, so ordinary play starts with none of
 * them down.
 */
#include "play/monkey.h"

#include "platform/core/clock.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "play/player.h"
#include "shell/api/ravok.h"
#include "shell/scene/p_base.h"
#include "shell/state/game_util.h"
#include "toolkit/sprites/kz_button.h"

#include <array>
#include <optional>

namespace ravok {
namespace {

constexpr int kFingerCount = 5;
/// Leaves the numbers below it to the player.
constexpr int kFirstFingerId = 10;

// On average one frame in this many has...
constexpr int kFramesPerNewGesture = 25;
constexpr int kFramesPerLongFrame = 200;
constexpr int kFramesPerPause = 900;
constexpr int kFramesPerBackKey = 8000;
constexpr int kFramesPerPicture = 600;

constexpr float kShortMashSeconds = 8.f;
constexpr float kLongMashSeconds = 90.f;
constexpr int kMostMashesPerVisit = 8;
constexpr float kSettleSeconds = 30.f;

bool isGame(const PBase* scene) {
    return scene && scene->getGameNumber() <= GameNumber::CleanRoom;
}

class Monkey {
public:
    explicit Monkey(Player& player) : m_player(player) {}

    /// Answers the seconds that it mashed.
    double visit(GameNumber number) {
        m_player.setPet(1 + m_player.choose(GameUtil::getInstance()->m_petTagMax));
        // Held weakly, because a back key or a tap on the way out can end the scene while this
        // visit still compares against it.
        const WeakPtr<PBase> scene = &m_player.open(number);
        const auto hasLeft = [&] { return look::scene() != scene; };
        double seconds = 0.0;
        for (int mashes = 1 + m_player.choose(kMostMashesPerVisit); mashes > 0 && !hasLeft(); --mashes) {
            seconds += mash();
            const std::int64_t until = Clock::nowMs() + m_player.choose(10'000);
            m_player.playUntil([&] { return hasLeft() || Clock::nowMs() >= until; });
        }
        // This burst runs even when the scene has been left, so a visit mashes at least once and
        // `playMonkey` gets nearer its end. Ordinary play then has to cope with whatever it leaves
        // behind.
        seconds += mash();
        proveNotStuck();
        return seconds;
    }

private:
    /// A finger goes from `from` to `to` and perhaps back and forth, `frames` long.
    struct Gesture {
        Vec2 from;
        Vec2 to;
        int frames = 1;
        int framesPerStroke = 1;
        bool isCancelled = false;
        int frame = 0;

        // Runs to and fro between the ends. With 10 frames to a stroke, frame 5 is half way, frame
        // 10 is at `to`, frame 15 is half way back and frame 20 is at `from` again.
        Vec2 point() const {
            const float strokes = static_cast<float>(frame) / static_cast<float>(framesPerStroke);
            return from.lerp(to, 1.f - std::abs(1.f - std::fmod(strokes, 2.f)));
        }
    };

    bool oneIn(int count) { return m_player.choose(count) == 0; }
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(m_player.choose(1001)) / 1000.f;
    }
    Vec2 somewhereIn(const Rect& area) {
        return {between(area.minX(), area.maxX()), between(area.minY(), area.maxY())};
    }

    Vec2 aim() {
        const std::vector<Node*> targets = look::touchable(look::tree(Director::instance().getRunningScene()));
        // With nothing to touch, `choose` gives null and the whole visible area serves, as it does
        // in the other half of the cases.
        Node* target = oneIn(2) ? m_player.choose(targets) : nullptr;
        return somewhereIn(target ? look::touchArea(target) : Director::instance().getVisibleRect());
    }

    /// Mostly keeps off the way out, or no visit would get past its first step.
    Vec2 aimToStay() {
        const PBase* scene = look::scene();
        const Rect wayOut = scene ? look::touchArea(scene->getBackButton()) : Rect();
        const Vec2 point = aim();
        // Tries again on a hit, but keeps one hit in 30, so the recursion ends even where the way
        // out covers everything.
        return wayOut.contains(point) && !oneIn(30) ? aimToStay() : point;
    }

    Gesture inventGesture() {
        Gesture gesture{.from = aimToStay(), .isCancelled = oneIn(10)};
        const Rect visible = Director::instance().getVisibleRect();
        switch (m_player.choose(6)) {
        case 0:
        case 1: // A tap.
            gesture.to = gesture.from;
            // 0 to 7. With 0, `moveFinger` puts the finger down and lifts it in the same frame.
            gesture.frames = m_player.choose(8);
            break;
        case 2: // A scrub, which may be tiny enough to be a long press.
            gesture.to = gesture.from + somewhereIn({-300.f, -200.f, 600.f, 400.f}) * between(0.f, 1.f);
            gesture.framesPerStroke = 3 + m_player.choose(20);
            gesture.frames = 20 + m_player.choose(200);
            break;
        case 3: // A fling that may leave the screen.
            gesture.to = somewhereIn(visible.grown(400.f));
            gesture.frames = gesture.framesPerStroke = 1 + m_player.choose(15);
            break;
        default: // A drag.
            gesture.to = aim();
            gesture.frames = gesture.framesPerStroke = 10 + m_player.choose(80);
        }
        return gesture;
    }

    static void post(TouchPhase phase, int finger, const Gesture& gesture) {
        // Goes past the player's gestures, which would pull the point into the visible area and so
        // spoil a fling off the screen.
        EventDispatcher::instance().postTouch(phase, kFirstFingerId + finger, gesture.point());
    }

    void lift(int finger) {
        if (const auto gesture = std::exchange(m_fingers[finger], std::nullopt)) {
            post(gesture->isCancelled ? TouchPhase::Cancelled : TouchPhase::Ended, finger, *gesture);
        }
    }

    void moveFinger(int finger) {
        std::optional<Gesture>& gesture = m_fingers[finger];
        if (!gesture && oneIn(kFramesPerNewGesture)) {
            gesture = inventGesture();
            post(TouchPhase::Began, finger, *gesture);
        } else if (gesture && ++gesture->frame && gesture->from != gesture->to) {
            // The increment in the condition counts the frame and is never 0, so a tap, whose ends
            // are equal, ages without getting here.
            post(TouchPhase::Moved, finger, *gesture);
        }
        if (gesture && gesture->frame >= gesture->frames) {
            lift(finger);
        }
    }

    void disturb() {
        if (oneIn(kFramesPerBackKey)) {
            ravok_key(RAVOK_KEY_BACK);
        }
        if (oneIn(kFramesPerPause)) {
            ravok_pause();
            Clock::advance(oneIn(2) ? 1.0 : 60.0);
            ravok_resume();
        }
        if (oneIn(kFramesPerPicture)) {
            Director::instance().draw();
        }
    }

    /// Answers how many seconds it went on.
    float mash() {
        const float seconds = between(0.2f, oneIn(2) ? kShortMashSeconds : kLongMashSeconds);
        const int fingers = 1 + m_player.choose(kFingerCount);
        // Counts every frame at its normal length, so a long frame of up to a second gives the
        // game more time than `seconds` says.
        for (float elapsed = 0.f; elapsed < seconds; elapsed += Director::kFrameSeconds) {
            for (int finger = 0; finger < fingers; ++finger) {
                moveFinger(finger);
            }
            disturb();
            m_player.game().stepFrame(oneIn(kFramesPerLongFrame) ? between(0.05f, 1.f) : Director::kFrameSeconds);
        }
        for (int finger = 0; finger < fingers; ++finger) {
            lift(finger);
        }
        m_player.game().advanceFrames();
        return seconds;
    }

    void waitForScene() {
        if (!m_player.waitUntil([] { return look::scene() != nullptr; }, kSettleSeconds)) {
            m_player.fail("no scene appears");
        }
    }

    void proveNotStuck() {
        waitForScene();
        const WeakPtr<PBase> scene = look::scene();
        if (isGame(scene)) {
            m_player.playUntil([&] { return look::scene() != scene; });
        } else {
            m_player.playUntil([] { return isGame(look::scene()); });
        }
        // In a game the play also stops when the scene goes and none is on show yet, so this makes
        // sure that another one follows.
        waitForScene();
    }

    Player& m_player;
    std::array<std::optional<Gesture>, kFingerCount> m_fingers;
};

} // namespace

// A visit is not cut short, so the total may go over; ordinary play does not count towards it.
void playMonkey(Player& player, GameNumber scene, double minutes) {
    Monkey monkey(player);
    for (double seconds = 0.0; seconds < minutes * 60.0;) {
        seconds += monkey.visit(scene);
    }
}

} // namespace ravok
