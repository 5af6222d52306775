/*
 * Runs the stone game as a chain of states per stone, from `InTray` through `Landing`, `Laid` and
 * `Lifting` to `Gone`. Dragging a holder over its place lays the stone, and the place sprite then
 * stands in for it. When all are `Laid` the clock runs, and its completion switches `m_status` to
 * `Lifting` and makes the places tappable. The step ends when all are `Gone`. Both stages send
 * touches through `onToolTouchAble` and share `tipUseTool`, which clears the old hint before
 * showing a new one.
 */
#include "games/body/massage/stone_game.h"

#include <algorithm>
#include <cmath>

#include "framework/hints/interactive_animation.h"
#include "framework/nodes/mf_node.h"
#include "framework/nodes/mf_particle.h"
#include "framework/steps/game_common_func.h"
#include "framework/steps/timer_component.h"
#include "games/body/massage/p008_sound.h"
#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/render/texture.h"
#include "shell/state/game_util.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

using State = Game02_08::Target::State;

constexpr int kStoneCount = 4;
constexpr int kShuffleCount = 20;
constexpr int kFingerZAboveTray = 5;
constexpr float kFirstHintSeconds = 3.f;
constexpr float kLandSeconds = 0.2f;
constexpr float kClockInSeconds = 0.5f;
constexpr float kClockOutSeconds = 0.3f;
constexpr float kWarmingSeconds = 3.f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kLiftScale = 1.1f;
constexpr float kFingerBeatSeconds = 0.5f;
constexpr float kFingerMoveSeconds = 1.5f;
constexpr float kPulseDelaySeconds = 1.f;
constexpr float kPulsePauseSeconds = 5.f;

/// The sprites change owners, and their pictures stay with the owners.
void exchangeImage(KZSprite*& a, KZSprite*& b) {
    // The counted reference keeps the first texture alive while its sprite takes the other one. If
    // A owns sprite 1 with picture P and B owns sprite 2 with picture Q, A ends up with sprite 2
    // showing P: a new position, the same look.
    const RefPtr<Texture> picture = a->getTexture();
    a->setTexture(b->getTexture());
    b->setTexture(picture);
    std::swap(a, b);
}

void resetPose(KZSkeletonAnimation& skeleton) {
    skeleton.stopAllAnimation();
    skeleton.setToSetupPose();
}

} // namespace

void Game02_08::Target::exchangeTrayPlace(Target& other) {
    // The stone sprite is a part of the holder, so the two must move together, or a target would
    // drag one stone and test another.
    std::swap(holder, other.holder);
    exchangeImage(stone, other.stone);
}

void Game02_08::Target::exchangeBackPlace(Target& other) {
    // The mark goes along with the place, so that it comes up where this target's stone lies.
    exchangeImage(place, other.place);
    exchangeImage(redMark, other.redMark);
}

bool Game02_08::init(BodyGame* scene, int tag) {
    if (!BodyStep::init(scene, tag)) {
        return false;
    }
    for (int number = 1; number <= kStoneCount; ++number) {
        if (!addTarget(number)) {
            return false;
        }
    }
    // This has to come before `onTrayIn`, which arms the holders with callbacks tied to particular
    // targets.
    shuffleTargets();

    m_clock = MFGet::child<KZSkeletonAnimation>("clock", "clock", m_layout);
    if (!m_clock) {
        return false;
    }
    m_clock->setVisible(false);
    m_clock->setCompleteListener([this](int, int) { onClockComplete(); });
    m_liftLayer = KZLayer::create();
    // One above the group that holds the places, so that a stone in flight passes over those still
    // lying.
    m_layout->addChild(m_liftLayer, m_layout->getSubNode("redMark")->getLocalZOrder() + 1);
    return true;
}

bool Game02_08::addTarget(int number) {
    // The next `emplace_back` may move the elements, so this reference is used only within this
    // call. Callbacks that keep references are set up after the list is complete.
    Target& target = m_targets.emplace_back();
    target.place = MFGet::child<KZSprite>(strFormat("hot_%02d", number), "redMark", m_layout);
    target.redMark = MFGet::child<KZSprite>(strFormat("mark_%02d", number), "redMark", m_layout);
    target.holder = DraggedTool(MFGet::child<KZLayer>(strFormat("stone_%02d", number), "tray", m_layout));
    target.stone = target.holder ? target.holder.part<KZSprite>("stone") : nullptr;
    if (!target.place || !target.redMark || !target.stone) {
        return false;
    }
    target.place->setVisible(false);
    target.redMark->setVisible(false);
    return true;
}

void Game02_08::shuffleTargets() {
    for (int round = 0; round < kShuffleCount; ++round) {
        const int first = Random::below(kStoneCount);
        // The offset is never a multiple of four, so a target is not paired with itself. For
        // example, first 3 and offset 2 give 5 % 4 = 1.
        Target& second = m_targets[(first + Random::between(1, kStoneCount - 1)) % kStoneCount];
        if (Random::unit() > 0.5f) {
            m_targets[first].exchangeTrayPlace(second);
        } else {
            m_targets[first].exchangeBackPlace(second);
        }
    }
}

bool Game02_08::areAll(State state) const {
    return std::ranges::all_of(m_targets, [state](const Target& target) { return target.state == state; });
}

void Game02_08::stepEnterInit() {
    m_finger = KZSkeletonAnimation::createWithFile(GameUtil::getInstance()->m_fingerSkeleton);
    // The finger is optional: if it fails to load, the laying hint is left out and the game goes
    // on.
    if (m_finger) {
        m_finger->setVisible(false);
        m_layout->addChild(m_finger, m_layout->getSubNode("tray")->getLocalZOrder() + kFingerZAboveTray);
    }
}

void Game02_08::stepEnter() {
    BodyStep::stepEnter();
    m_scene->playTimeline(
        "trayIn", [this] { onTrayIn(); }, m_edgeOffset);
    sound().playSound(UtilSound::m_commonMoveIn);
}

// Laying the stones

void Game02_08::onTrayIn() {
    for (Target& target : m_targets) {
        target.place->setVisible(true);
        target.holder.arm(
            {.touchAble = [this, &target](Node*, KZTouchEvent* event) { return onToolTouchAble(target, event->touch); },
             .willMoveTo = [this, &target](Node*, KZTouchEvent*) { return doWillMoveToAtStaus1(target); },
             .touchEnded = [this, &target](Node*, KZTouchEvent*) { onToolTouchEnd(target); }});
    }
    m_hintTimer->setRemain(kFirstHintSeconds);
    m_hintTimer->start();
}

bool Game02_08::onToolTouchAble(Target& target, const Touch& touch) {
    // This also stops the hint timer, so no hint comes up in the middle of a drag.
    // `onToolTouchEnd` starts the wait again.
    tipUseTool(false);
    if (m_status == Status::Laying) {
        return doTouchAbleAtStatus1(target, touch);
    }
    doTouchAbleAtStatus2(target);
    // Lifting needs just a tap, so no drag is accepted even when the stone takes off.
    return false;
}

bool Game02_08::doTouchAbleAtStatus1(Target& target, const Touch& touch) {
    if (target.state != State::InTray) {
        return false;
    }
    target.holder.grab(touch, {});
    sound().playSound(P008Sound::kStoneTaken);
    return true;
}

bool Game02_08::doWillMoveToAtStaus1(Target& target) {
    // The stone counts as placed when its picture covers the position of its own place; the other
    // places are not tested. The state check keeps a landing from starting twice.
    if (target.state == State::InTray &&
        target.stone->getContentRectInWorld().contains(target.place->getPositionWorld())) {
        target.state = State::Landing;
        target.holder.disable();
        Node* holder = target.holder.node();
        // A movement still running on the holder would pull against the landing.
        holder->stopAllActions();
        holder->runAction(sequence(moveTo(kLandSeconds, MFNode::pos_to_other(target.place, holder)),
                                   call([this, &target] { onStoneLaid(target); })));
    }
    // False from the moment the landing begins, so the finger no longer has a say in where the
    // stone goes.
    return target.state == State::InTray;
}

void Game02_08::onToolTouchEnd(Target& target) {
    m_hintTimer->restart();
    target.holder.putBackLocked();
}

void Game02_08::onStoneLaid(Target& target) {
    sound().playSound(P008Sound::kStoneLaid);
    target.state = State::Laid;
    target.holder.node()->setVisible(false);
    // The place takes over the stone's picture just as the holder disappears, so the stone seems
    // to stay where it landed.
    target.place->setTexture(target.stone->getTexture());
    target.place->setOpacity(255);
    target.steam = MFParticle::add_by_node("particles/vapour.plist", m_componentLayer3, target.place, 0);
    // The last stone starts the warming instead of the hint timer, which therefore stays stopped
    // while the clock runs.
    if (areAll(State::Laid)) {
        enterNextSmallStep();
    } else {
        m_hintTimer->restart();
        petPlayHappyAnimation(false);
    }
}

// Warming

void Game02_08::enterNextSmallStep() {
    // `m_status` is still `Laying` during the warming, but with every stone `Laid`,
    // `doTouchAbleAtStatus1` turns touches away.
    tipUseTool(false);
    petPlayHappyLoop();
    for (const Target& target : m_targets) {
        target.redMark->setOpacity(0);
        target.redMark->setScale(0.f);
        target.redMark->setVisible(true);
        // The marks wait out the clock's half-second fade-in and then grow for 3 s, so they are
        // complete 3.5 s after this call.
        target.redMark->runAction(
            sequence(delay(kClockInSeconds), spawn(fadeIn(kWarmingSeconds), scaleTo(kWarmingSeconds, 1.f))));
    }
    m_clock->setOpacity(0);
    m_clock->setVisible(true);
    m_clock->runAction(sequence(fadeIn(kClockInSeconds), call([this] {
                                    sound().playSound(UtilSound::m_commonClock);
                                    m_clock->playAnimation("aniRun");
                                })));
    m_scene->playTimeline(
        "trayOut", [] {}, m_edgeOffset);
}

void Game02_08::onClockComplete() {
    // Set before the places become tappable, because `onToolTouchAble` uses it to choose between
    // dragging and lifting.
    m_status = Status::Lifting;
    for (Target& target : m_targets) {
        // The pointer is weak, so the steam may already be gone.
        if (target.steam) {
            target.steam->stopSystem();
        }
        target.place->saveCurrentProperties();
        target.place->noClickMoveEffect();
        target.place->setOnTouchAble(
            [this, &target](Node*, KZTouchEvent* event) { return onToolTouchAble(target, event->touch); });
        target.place->setClickAble(true);
    }
    m_clock->runAction(sequence(fadeOut(kClockOutSeconds), hide()));
    m_hintTimer->setRemain(kFirstHintSeconds);
    m_hintTimer->start();
}

// Lifting them off

void Game02_08::doTouchAbleAtStatus2(Target& target) {
    // A stone that is already in flight ignores further taps.
    if (target.state != State::Laid) {
        return;
    }
    target.state = State::Lifting;
    KZSprite* stone = target.place;
    stone->setEnabled(false, true);
    // The stone may still be pulsing from a hint, which would disturb the scaling below.
    stone->stopAllActions();
    MFNode::change_parent_without_move(stone, m_liftLayer);
    // The first stone lifted gets 1, the next 2, so a later one flies over an earlier one.
    stone->setLocalZOrder(++m_liftedCount);

    // Measured after the change of parent, so that the edges and the stone's position are in the
    // same coordinates.
    const float left = MFNode::world_to_node(stone, m_visibleOrigin).x;
    const float right = left + m_visibleSize.width;
    const float beyond = 2.f * stone->getContentSize().width;
    const Vec2 now = stone->getPosition();
    // The stone leaves by the nearer side, or the left one on a tie, and goes two widths past the
    // edge. With edges at 0 and 1000 and a width of 80, a stone at 300 flies to -160 and one at
    // 700 to 1160.
    const Vec2 outOfSight{std::abs(now.x - left) <= std::abs(right - now.x) ? left - beyond : right + beyond, now.y};
    stone->runAction(sequence(
        scaleTo(kLiftSeconds, kLiftScale), call([this] { sound().playSound(UtilSound::m_commonMoveIn); }),
        easeBackIn(moveTo(kLiftSeconds, outOfSight)), hide(), call([this, &target] { hotMoveOutFinish(target); })));
    sound().playSound(P008Sound::kStoneTaken);
}

void Game02_08::hotMoveOutFinish(Target& target) {
    target.state = State::Gone;
    if (areAll(State::Gone)) {
        m_scene->addBodySucceedParticle();
        stepExit(true);
    } else {
        // Hints at once at a stone that is still `Laid`; those in the air are passed over.
        tipUseTool(true);
    }
}

// Hints

void Game02_08::tipUseTool(bool show) {
    m_hintTimer->stop(true);
    if (m_finger) {
        // The finger's hint repeats forever, so it has to be stopped here before the finger is
        // hidden.
        m_finger->stopAllActions();
        m_finger->setVisible(false);
        m_finger->setOpacity(0);
        resetPose(*m_finger);
    }
    if (show && m_status == Status::Laying) {
        showWhereToLay();
    } else if (show) {
        showWhatToLift();
    }
}

void Game02_08::showWhereToLay() {
    const auto target = std::ranges::find(m_targets, State::InTray, &Target::state);
    if (target == m_targets.end() || !m_finger) {
        return;
    }
    KZSkeletonAnimation* finger = m_finger;
    const Vec2 fingertip = GameUtil::getInstance()->m_fingerOffset;
    // Starts from the holder's saved position, not from wherever the holder is at the moment.
    const Vec2 from = MFNode::world_to_node(finger, MFNode::saved_pos_world(target->holder.base())) + fingertip;
    const Vec2 to = MFNode::pos_to_other(target->redMark, finger) + fingertip;
    finger->setPosition(from);
    // Each round starts from a reset pose, since the press animation changes it, and the finger
    // jumps back to the start while it is faded out.
    finger->runAction(repeatForever(sequence(call([finger] { resetPose(*finger); }), show(), fadeIn(kFingerBeatSeconds),
                                             GameCommonFunc::fingerPress(finger), moveTo(kFingerMoveSeconds, to),
                                             delay(kFingerBeatSeconds), fadeOut(kFingerBeatSeconds), place(from),
                                             delay(kFingerBeatSeconds))));
}

void Game02_08::showWhatToLift() {
    std::vector<KZSprite*> stones;
    for (const Target& target : m_targets) {
        if (target.state == State::Laid) {
            stones.push_back(target.place);
        }
    }
    // The last ones may all be in the air already.
    if (!stones.empty()) {
        InteractiveAnimation::tip(Random::pick(stones), RNAniTypeTip::Pulse, kPulseDelaySeconds, 0, false,
                                  kPulsePauseSeconds, 1.f);
        // A pulse is a single hint, so the timer is set going again for the next one; the finger
        // of `showWhereToLay` loops by itself.
        m_hintTimer->restart();
    }
}

} // namespace ravok
