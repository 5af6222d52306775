/*
 * Turns strokes into a bar, a kneading hand and fading marks, one target after the other.
 * `updateSpeed` counts strokes, which raises the earned amount at once, while the scheduled
 * `updateProgress` lets the shown amount climb after it and drives the bar and the hand. The two
 * meet in `onHandComplete`, which ends a target only when the shown amount is full and the hand
 * has finished an animation. `updateStatus` then fades the marks, and `goToNextTarget` starts the
 * second target or ends the step.
 */
#include "games/body/massage/hand_game.h"

#include <algorithm>

#include "framework/nodes/mf_create.h"
#include "framework/nodes/mf_get.h"
#include "framework/steps/timer_component.h"
#include "games/body/massage/p008_sound.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "platform/scene/progress_timer.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr const char* kKneadAnimation = "aniRun";
constexpr const char* kRestAnimation = "aniIdle";
constexpr const char* kProgressTimer = "updateProgress";
constexpr float kNeededAmount = 10.f;
constexpr int kNeededStrokes = 25;
constexpr float kShownPerSecond = 1.5f;
// Just under 100, so that a rounding error in the float percentage cannot keep a full target from
// ending.
constexpr float kFullPercent = 99.999f;
constexpr float kHandTimeScale = 2.f;
constexpr float kHandFadeSeconds = 1.f;
constexpr float kMarkFadeSeconds = 0.5f;
constexpr float kPauseSeconds = 0.2f;
constexpr float kFirstHintSeconds = 0.1f;

} // namespace

bool Game03_08::Target::addCounts() {
    ++strokes;
    return isFull();
}

float Game03_08::Target::getCountsPer() const {
    return static_cast<float>(strokes) / kNeededStrokes;
}

float Game03_08::Target::getEarned() const {
    return kNeededAmount * getCountsPer();
}

bool Game03_08::Target::isFull() const {
    return strokes >= kNeededStrokes;
}

void Game03_08::Target::addPer(float amount) {
    // The cap makes `shown` land exactly on the earned amount, which turns `isNeedAddPer` false.
    // With 10 strokes, 4 is earned; from 3.9, a frame of 0.1 s would add 0.15, but `shown` stops
    // at 4.
    shown = std::min(shown + amount, getEarned());
}

float Game03_08::Target::getProgressPer() const {
    return shown / kNeededAmount * 100.f;
}

bool Game03_08::init(BodyGame* scene, int tag) {
    if (!BodyStep::init(scene, tag) || !initTarget(m_targets[0], 1) || !initTarget(m_targets[1], 2)) {
        return false;
    }
    m_targets[0].meter.setDir(SpeedStruct::DIR::X);
    m_targets[1].meter.setDir(SpeedStruct::DIR::Y);
    m_targets[1].hint.setDir(TeachLayer::DIR::Vertical);
    m_progressBar = MFCreate::progressBar_by_sprite(MFGet::child<KZSprite>("bar_front", "barlayer", m_layout));
    return m_progressBar != nullptr;
}

bool Game03_08::initTarget(Target& target, int number) {
    KZLayer* hintLayer = m_layout->getSubLayer(strFormat("techLayer_%02d", number));
    KZSprite* arrow = MFGet::kz_sprite("tech", hintLayer);
    KZSkeletonAnimation* finger = MFGet::kz_skeleton("finger", hintLayer);
    // Target 1 takes marks 01 and 02, target 2 takes 03 and 04.
    target.redMarks = {MFGet::child(strFormat("mark_%02d", 2 * number - 1), "redMark", m_layout),
                       MFGet::child(strFormat("mark_%02d", 2 * number), "redMark", m_layout)};
    target.hand = MFGet::child<KZSkeletonAnimation>(strFormat("hand_%02d", number), "handsLayer", m_layout);
    if (!arrow || !finger || !target.redMarks[0] || !target.redMarks[1] || !target.hand) {
        return false;
    }
    target.hint = TeachLayer(hintLayer, arrow, finger);
    target.hint.stop();
    target.hand->setVisible(false);
    target.hand->setTimeScale(kHandTimeScale);
    // The captured reference stays good because the targets sit in a fixed array inside this
    // object.
    target.hand->setCompleteListener([this, &target](int, int) { onHandComplete(target); });
    return true;
}

void Game03_08::stepEnterInit() {
    RubStep::stepEnterInit();
    // Touches stay off until the bar has come in and `startRubbing` turns them on.
    getTouchArea()->setEnabled(false, true);
}

void Game03_08::stepEnter() {
    BodyStep::stepEnter();
    m_scene->playTimeline(
        "barIn", [this] { startRubbing(); }, m_edgeOffset);
    showHand();
    m_hintTimer->setRemain(kFirstHintSeconds);
    m_hintTimer->start();
}

void Game03_08::showHand() {
    KZSkeletonAnimation* hand = getTargetByStatus()->hand;
    hand->setOpacity(0);
    hand->setVisible(true);
    hand->runAction(fadeIn(kHandFadeSeconds));
    hand->playAnimation(kRestAnimation);
}

void Game03_08::startRubbing() {
    getTouchArea()->setEnabled(true, true);
    // A call with no time passed adds nothing, but moves the bar to the new target's value without
    // waiting for the first scheduled tick.
    updateProgress(0.f);
    schedule(kProgressTimer, 0.f, [this](float dt) { updateProgress(dt); });
}

void Game03_08::tipUseTool(bool show) {
    Target* target = getTargetByStatus();
    if (target && !show) {
        target->hint.stop();
    } else if (target && !target->isFull()) {
        target->hint.show(GameNumber::Massage);
    }
}

// Earning. The touch area is on only while there is a target that is not full.

void Game03_08::updateSpeed(float dt) {
    Target* target = getTargetByStatus();
    // The order matters: `addCounts` runs only when a stroke was detected, and rubbing stops with
    // the stroke that fills the target.
    if (!target || (detectStroke(dt, false, target->hint) && target->addCounts())) {
        stopRubbing();
    }
}

// Showing what was earned

void Game03_08::updateProgress(float dt) {
    Target* target = getTargetByStatus();
    if (!target) {
        unschedule(kProgressTimer);
        return;
    }
    target->addPer(dt * kShownPerSecond);
    m_progressBar->setPercentage(target->getProgressPer());
    runHandAnimation(*target);
    if (target->isNeedAddPer()) {
        petPlayHappyAnimation(false);
    }
}

void Game03_08::runHandAnimation(const Target& target) {
    // A knead in progress is left to run out, even when the shown amount has already caught up.
    const std::string playing = target.hand->getPlayingAnimationName();
    if (playing == kKneadAnimation) {
        return;
    }
    if (target.isNeedAddPer()) {
        target.hand->playAnimation(kKneadAnimation);
        sound().playSoundIfNotPlay(P008Sound::kKneading);
    } else if (playing != kRestAnimation) {
        target.hand->playAnimation(kRestAnimation);
    }
}

void Game03_08::onHandComplete(const Target& target) {
    // Only the 25th stroke can open the way past this check: with 24 strokes `shown` is capped at
    // 9.6, which is 96 percent.
    if (target.getProgressPer() < kFullPercent) {
        runHandAnimation(target);
        return;
    }
    unschedule(kProgressTimer);
    target.hand->runAction(sequence(fadeOut(kHandFadeSeconds), hide(), call([this] { updateStatus(); })));
}

void Game03_08::updateStatus() {
    for (Node* mark : getTargetByStatus()->redMarks) {
        mark->runAction(sequence(fadeOut(kMarkFadeSeconds), hide()));
    }
    // The index moves on 0.7 s later, after the half-second fade of the marks, so until then the
    // current target is still the finished one.
    runAction(sequence(delay(kMarkFadeSeconds + kPauseSeconds), call([this] { goToNextTarget(); })));
}

void Game03_08::goToNextTarget() {
    // After the second target the index becomes 2, and `getTargetByStatus` returns null from then
    // on.
    if (++m_index < m_targets.size()) {
        showHand();
        startRubbing();
        tipUseTool(true);
    } else {
        petPlayHappyAnimation(true);
        m_scene->addBodySucceedParticle();
        stepExit(true);
    }
}

} // namespace ravok
