#pragma once

#include "games/body/clean_room/clean_room_step.h"

namespace ravok {

/// Fifth step of the room cleaning: the child pulls the roll down the wall, and the new paper follows it.
class P015S5 : public P015StepBase {
public:
    bool init(P015* scene, int stepNumber) override;
    void stepEnter() override;

private:
    void initClipLayer();
    void initRoll();
    void armRoll();
    void changeClipArea();
    bool onRollTouchAble(Node* roll, KZTouchEvent* event);
    static bool onRollWillMoveTo(Node* roll, KZTouchEvent* event);
    void onRollMoving(Node* roll, KZTouchEvent* event);
    void onRollTouchEnded(Node* roll, KZTouchEvent* event);
    void endHandle();

    KZSprite* m_paper = nullptr;
    KZSprite* m_roll = nullptr;
    KZSprite* m_line = nullptr;
    /// Shows as much of the paper as has been unrolled.
    KZLayer* m_clipLayer = nullptr;
    Vec2 m_rollStart;
};

} // namespace ravok
