/*
 * Runs the finger hint that steps share, and small helpers for tools and pet animations. The
 * finger's user tag is the lock between `fingerTip`, which sets it, and `stopFingerTip`, which
 * clears it and ends the actions.
 */
#include "framework/steps/game_common_func.h"

#include "framework/nodes/mf_node.h"
#include "platform/action/actions.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

namespace {

// The finger's user tag says whether a hint is running.
constexpr float kFingerFree = 0.f;
constexpr float kFingerBusy = 1.f;

// From the point that the finger touches to the origin of its skeleton.
constexpr Vec2 kFingertipOffset{40.f, -30.f};
constexpr float kFingerBeatSeconds = 0.5f;

void resetPose(KZSkeletonAnimation& finger) {
    finger.stopAllAnimation();
    finger.setToSetupPose();
}

} // namespace

void GameCommonFunc::fingerTip(KZSkeletonAnimation* finger, Vec2 from, Vec2 to, Vec2 offset, bool repeats,
                               float pauseSeconds) {
    if (!finger || finger->getUserTag() != kFingerFree) {
        return;
    }
    finger->setUserTag(kFingerBusy);
    // A touch point of (100, 200) in the converted space places the finger at (140, 170).
    const Vec2 start = MFNode::world_to_node(finger, from) + kFingertipOffset;
    const Vec2 end = MFNode::world_to_node(finger, to) + kFingertipOffset + offset;

    finger->setPosition(start);
    resetPose(*finger);
    finger->saveCurrentProperties();
    finger->setVisible(true);

    // Going back to the start while hidden lets a repeat begin in the right place. One round takes
    // two beats, a slide and the pause: 0.5 + 0.5 + 0.5 + 0.2 = 1.7 seconds by default.
    Action* hint = sequence(show(), fingerPress(finger), moveTo(kFingerBeatSeconds, end), hide(), place(start),
                            delay(pauseSeconds));
    finger->runAction(repeats ? repeatForever(hint) : hint);
}

Action* GameCommonFunc::fingerPress(KZSkeletonAnimation* finger) {
    const auto beat = [finger](const char* animation) {
        return sequence(call([finger, animation] { finger->playAnimation(animation, true); }),
                        delay(kFingerBeatSeconds));
    };
    return sequence(beat("aniTap_01"), beat("aniTap_03"));
}

void GameCommonFunc::stopFingerTip(KZSkeletonAnimation* finger) {
    // A finger that is not busy is left alone, so calling this twice does no more than once.
    if (finger && finger->getUserTag() == kFingerBusy) {
        finger->setUserTag(kFingerFree);
        finger->stopAllActions();
        finger->setVisible(false);
        resetPose(*finger);
    }
}

void GameCommonFunc::getSlotWaterNumberVector(int petTag, std::vector<int>& out) {
    // Pet 2, like any tag outside 1 to 5, gets only 2 and 3. The previous contents of `out` are
    // replaced.
    const bool hasAllThree = petTag == 1 || (petTag >= 3 && petTag <= 5);
    out = hasAllThree ? std::vector{1, 2, 3} : std::vector{2, 3};
}

void GameCommonFunc::restoreTargetProperties(KZSprite* tool, float seconds) {
    // Must come first: a move still running would pull against the return.
    tool->stopAllActions();
    tool->restoreSavedPosition(seconds);
    tool->restoreSavedRotation(seconds);
    tool->restoreSavedScale(seconds);
}

void GameCommonFunc::onPetAnimation(KZSkeletonAnimation* pet, const std::string& name, bool loop,
                                    std::function<void(int, int)> onComplete) {
    pet->playAnimation(name, loop);
    pet->setCompleteListener(std::move(onComplete));
}

} // namespace ravok
