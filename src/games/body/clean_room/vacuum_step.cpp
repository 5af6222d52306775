/*
 * Moves heaps of dust through three states while the child drags the vacuum cleaner. Each move
 * tests the nozzle against the heaps: contact starts a heap shrinking, lost contact leaves it
 * lying at the size it has reached, and a heap that gets small enough is swallowed. The motor
 * sound lasts from grab to release, and the hint arrows point only at heaps that are lying. Once
 * all heaps are gone, the cleaner slides home and the step ends after a short celebration.
 */
#include "games/body/clean_room/vacuum_step.h"

#include "platform/action/actions.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr int kHeapCount = 5;
constexpr int kHeapPictureCount = 3;
/// A heap that has shrunk to this much of its size goes up the nozzle.
constexpr float kSwallowedScale = 0.3f;
constexpr float kShrinkPerSecond = 0.35f;
constexpr float kSwallowSeconds = 0.2f;

constexpr const char* kMotorSound = "P015:cleaner_work";
constexpr const char* kMotorTimer = "stopMotor";
constexpr float kMotorFadeSeconds = 0.3f;

constexpr Vec2 kCelebrationPoint{500.f, 300.f};
constexpr float kCelebrationSeconds = 1.f;

} // namespace

bool P015S1::init(P015* scene, int stepNumber) {
    if (!P015StepBase::init(scene, stepNumber)) {
        return false;
    }
    m_cleaner = DraggedTool(m_layout->getSubLayer("cleanerLayer"));
    m_skeleton = m_cleaner ? m_cleaner.part<KZSkeletonAnimation>("tool") : nullptr;
    initTargets();
    return m_skeleton && !m_targets.empty();
}

void P015S1::initTargets() {
    for (int number = 1; number <= kHeapCount; ++number) {
        // A position that the layout lacks is skipped. The step still works with fewer heaps,
        // since endHandle compares with the size of m_targets, but init fails when there are none.
        if (KZSprite* heap = part("dustLayer", strFormat("pos_%02d", number))) {
            heap->loadSpriteTexture(
                strFormat("game/P015_clean/dustHeap_%02d.png", Random::between(1, kHeapPictureCount)), false);
            // suckUp measures the smallest size from this saved scale, so a heap that was left
            // half shrunk keeps the same goal.
            heap->saveCurrentProperties();
            Target& target = m_targets.emplace_back();
            target.heap = heap;
            target.createArrow(m_componentLayer2, heap);
        }
    }
}

void P015S1::beforeTipRefresh() {
    for (Target& target : m_targets) {
        target.needsTip = target.state == HeapState::Lying;
    }
}

void P015S1::stepEnter() {
    P015StepBase::stepEnter();
    m_cleaner.arm({.touchAble = [this](Node*, KZTouchEvent* event) { return onClearerTouchAble(event->touch); },
                   .willMoveTo = [this](Node*, KZTouchEvent*) { return onClearerWillMoveTo(); },
                   .touchEnded = [this](Node*, KZTouchEvent*) { onClearerTouchEnded(); }});
    m_skeleton->playAnimation("aniIdle", true);
}

bool P015S1::onClearerTouchAble(const Touch& touch) {
    m_cleaner.grab(touch);
    startMotor();
    beginTip(m_targets);
    return true;
}

bool P015S1::onClearerWillMoveTo() {
    const Rect nozzle = m_cleaner.getCollisionRect();
    for (Target& target : m_targets) {
        // A heap that is already shrinking under the nozzle matches neither branch, so its action
        // runs on undisturbed.
        if (!target.heap->getContentRectInWorld().intersects(nozzle)) {
            leaveHeap(target);
        } else if (target.state == HeapState::Lying) {
            suckUp(target);
        }
    }
    return true;
}

void P015S1::onClearerTouchEnded() {
    for (Target& target : m_targets) {
        leaveHeap(target);
    }
    m_cleaner.putBackLocked();
    stopMotor();
    dropTip();
}

void P015S1::startMotor() {
    // A release less than 0.3 seconds ago has left a stop pending, which would silence the motor
    // just started.
    unschedule(kMotorTimer);
    Common::sound.stop(kMotorSound); // It may still be running down.
    Common::sound.play(kMotorSound);
    Common::sound.setVolumeFadeTo(kMotorSound, kMotorFadeSeconds, 1.f);
}

void P015S1::stopMotor() {
    Common::sound.setVolumeFadeTo(kMotorSound, kMotorFadeSeconds, 0.f);
    scheduleOnce(kMotorTimer, kMotorFadeSeconds, [] { Common::sound.stop(kMotorSound); });
}

void P015S1::suckUp(Target& target) {
    // A second heap caught while the first still shrinks must not start the running animation
    // over.
    if (m_skeleton->getAnimationName() != "aniRun") {
        m_skeleton->playAnimation("aniRun", true);
        m_skeleton->setCompleteListener([this](int, int) { onClearComplete(); });
    }
    dropTip();
    target.state = HeapState::Shrinking;
    target.dust = addParticle("particles/dust.plist", target.heap->getPositionWorld());

    const float smallest = kSwallowedScale * target.heap->getSavedScale();
    // At a saved scale of 1 the goal is 0.3, so a full heap takes 0.7 / 0.35 = 2 seconds and one
    // left at 0.65 takes 1 second. The shrinking speed thus stays the same after an interruption.
    const float seconds = std::max(target.heap->getScale() - smallest, 0.f) / kShrinkPerSecond;
    target.heap->runAction(sequence(scaleTo(seconds, smallest), call([this, &target] { onHeapGone(target); })));
}

void P015S1::onClearComplete() {
    // Asked at the end of a round of the animation, so the cleaner finishes its movement before it
    // idles, and keeps running if another heap has been caught meanwhile.
    if (std::ranges::count(m_targets, HeapState::Shrinking, &Target::state) == 0) {
        m_skeleton->playAnimation("aniIdle", true);
        m_skeleton->setCompleteListener({});
    }
}

void P015S1::leaveHeap(Target& target) {
    if (target.state == HeapState::Shrinking) {
        target.state = HeapState::Lying;
        // This also drops the call to onHeapGone that waits at the end of the sequence.
        target.heap->stopAllActions();
        hideParticle(target);
    }
}

void P015S1::hideParticle(Target& target) {
    if (target.dust) {
        target.dust->removeFromParent();
    }
}

void P015S1::onHeapGone(Target& target) {
    Common::sound.play("P015:001");
    Common::sound.play("P015:003");
    hideParticle(target);
    // Set before the arrows are refreshed and before endHandle counts, or the last heap would not
    // end the step.
    target.state = HeapState::Gone;
    target.heap->runAction(sequence(scaleTo(kSwallowSeconds, 0.f), hide()));
    addParticle(GameUtil::getInstance()->m_particleCompleteStep, target.heap->getPositionWorld());
    dropTip();
    beginTip(m_targets);
    endHandle();
}

void P015S1::endHandle() {
    if (std::ranges::count(m_targets, HeapState::Gone, &Target::state) < std::ssize(m_targets)) {
        return;
    }
    stopMotor();
    m_cleaner.disable();
    slideHome(m_cleaner, GameUtil::getInstance()->m_restoreTime);
    // Covers the slide home plus one second for the celebration.
    runAction(sequence(delay(GameUtil::getInstance()->m_restoreTime + kCelebrationSeconds),
                       call([this] { stepExit(true); })));
    addParticle(GameUtil::getInstance()->m_particleCompleteStep, kCelebrationPoint);
    Common::sound.play("common:complete_step");
}

} // namespace ravok
