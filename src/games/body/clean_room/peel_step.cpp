/*
 * Takes the old wallpaper off the wall: a skeleton of it replaces a node of the layout and rolls
 * away once the tap area gets a tap or a stroke. Both gestures meet in tapHandle, which shuts the
 * area off before the roll animation starts, and the end of that animation ends the step. A finger
 * hint loops from the moment the step is entered, stops at a touch, and returns after a delay when
 * the touch brought no result.
 */
#include "games/body/clean_room/peel_step.h"

#include "framework/nodes/mf_node.h"
#include "framework/steps/game_common_func.h"
#include "games/body/clean_room/clean_room_scene.h"
#include "games/common/stand_in.h"
#include "platform/action/actions.h"
#include "platform/core/strings.h"
#include "shell/common.h"
#include "shell/state/game_util.h"
#include "shell/state/p032_save.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr Vec2 kFingerOffset{40.f, -30.f};
constexpr float kHintAgainSeconds = 5.f;

// A number outside 1 to kPaperCount becomes 1, so a stored 0 still names the skeleton file
// wallpaper1.
int storedPaperNumber() {
    int number = 1;
    GameUtil::getInstance()->getXmlInt(P032Save::getInstance()->m_wallPaperKey, number);
    return number >= 1 && number <= P015::kPaperCount ? number : 1;
}

} // namespace

bool P015S2::init(P015* scene, int stepNumber) {
    if (!P015StepBase::init(scene, stepNumber)) {
        return false;
    }
    m_tapArea = m_layout->getSubLayer("tapCollision");
    m_oldPaper =
        KZSkeletonAnimation::createWithFile(strFormat("game/skeleton/p015/wallpaper/wallpaper%d", storedPaperNumber()));
    Node* newPaper = part("wallPaper", "paper");
    Node* standIn = part<Node>("wallPaper", "aniPaper");
    if (!m_tapArea || !m_oldPaper || !newPaper || !standIn || !m_finger) {
        return false;
    }
    // P015S5 looks up this same node and shows it once the new paper is unrolled.
    newPaper->setVisible(false);
    return replaceStandIn(standIn, m_oldPaper);
}

void P015S2::stepEnter() {
    P015StepBase::stepEnter();
    initTargets();
    playClickTechOnce();
    m_oldPaper->playAnimation("aniIdle", true);
}

void P015S2::initTargets() {
    m_tapArea->noClickMoveEffect();
    m_tapArea->setOnTouchAble([this](Node*, KZTouchEvent*) { return onTapCollisionTouchAble(); });
    m_tapArea->setOnWillMoveTo(
        [this](Node*, KZTouchEvent* event) { return onTapCollisionWillMoveTo(event->stepWorld); });
    m_tapArea->setOnTouchEnded([this](Node*, KZTouchEvent*) { onTapCollisionTouchEnded(); });
}

bool P015S2::onTapCollisionTouchAble() {
    stopAllActions(); // A hint that is still to come.
    stopTech();
    return true;
}

// Both comparisons are strict: a movement of (-3, 2) peels the paper, while (-3, 0) does nothing.
// Returning false keeps the area itself in place.
bool P015S2::onTapCollisionWillMoveTo(Vec2 stroke) {
    if (stroke.x < 0.f && stroke.y > 0.f) {
        tapHandle();
    }
    return false;
}

void P015S2::onTapCollisionTouchEnded() {
    if (m_tapArea->isClick()) {
        tapHandle();
    } else {
        playClickTech(kHintAgainSeconds);
    }
}

void P015S2::tapHandle() {
    stopTech();
    m_tapArea->setEnabled(false, false);
    // A stroke gets here with the finger still down, so the running touch has to end too, not only
    // later ones.
    m_tapArea->cancelThisTouch({});
    m_tapArea->setVisible(false);
    Common::sound.play("P015:uncover");
    m_oldPaper->playAnimation("aniRoll");
    m_oldPaper->setCompleteListener([this](int, int) { onRollAnimationEnd(); });
}

void P015S2::onRollAnimationEnd() {
    m_oldPaper->setVisible(false);
    stepExit(true);
}

void P015S2::playClickTech(float delaySeconds) {
    // The wait runs on the step and the press loop on the finger. That is why a touch needs both
    // stopAllActions and stopTech to clear the hint.
    runAction(sequence(delay(delaySeconds), call([this] { playClickTechOnce(); })));
}

void P015S2::playClickTechOnce() {
    stopTech();
    m_finger->setPosition(MFNode::pos_to_other(m_tapArea, m_finger) + kFingerOffset);
    m_finger->runAction(repeatForever(
        sequence(show(), GameCommonFunc::fingerPress(m_finger), hide(), delay(GameCommonFunc::kFingerPauseSeconds))));
}

void P015S2::stopTech() {
    m_finger->stopAllActions();
    m_finger->stopAllAnimation();
    m_finger->setToSetupPose();
    m_finger->setVisible(false);
}

} // namespace ravok
