#pragma once

#include "games/body/clean_room/clean_room_step.h"

namespace ravok {

/// Second step of the room cleaning: a tap, or a stroke up and to the left, peels the old wallpaper off.
class P015S2 : public P015StepBase {
public:
    bool init(P015* scene, int stepNumber) override;
    void stepEnter() override;

private:
    void initTargets();
    bool onTapCollisionTouchAble();
    bool onTapCollisionWillMoveTo(Vec2 stroke);
    void onTapCollisionTouchEnded();
    void tapHandle();
    void onRollAnimationEnd();
    void playClickTech(float delaySeconds);
    void playClickTechOnce();
    void stopTech();

    KZSkeletonAnimation* m_oldPaper = nullptr;
    KZLayer* m_tapArea = nullptr;
};

} // namespace ravok
