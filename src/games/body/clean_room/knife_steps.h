#pragma once

#include "games/body/clean_room/clean_room_step.h"
#include "games/common/dragged_tool.h"

namespace ravok {

/// What the two steps with the knife share.
class P015KnifeStep : public P015StepBase {
public:
    bool init(P015* scene, int stepNumber) override;

protected:
    DraggedTool m_knife;
    /// The cut line at the foot of the new paper.
    KZSprite* m_line = nullptr;
};

/// Sixth step of the room cleaning: the child brings the knife to the line.
class P015S6 : public P015KnifeStep {
public:
    void stepEnter() override;

private:
    void initTarget();
    void armKnife();
    /// Puts the knife in its resting pose; with `restart` it begins to rock after a while.
    void tipKnife(bool restart);
    bool onKnifeTouchAble(const Touch& touch);
    bool onKnifeWillMoveTo();
    void onKnifeTouchEnded();

    std::vector<TipArrow> m_arrows;
};

/// Last step of the room cleaning: the knife runs along the line, the roll drops, and the paper is the salon's.
class P015S7 : public P015KnifeStep {
public:
    bool init(P015* scene, int stepNumber) override;
    void stepEnter() override;
    /// Celebrates, and only then stores the paper and leaves.
    void stepExit(bool finished) override;

private:
    void armCutter();
    bool onKnifeTouchAble();
    bool onKnifeWillMoveTo(const Touch& touch) const;
    void onKnifeMoving();
    void onKnifeTouchEnded();
    void endHandle();

    KZSprite* m_picture = nullptr;
    KZSprite* m_roll = nullptr;
    /// The knife's picture as it stands at the start of the line.
    Node* m_cuttingPose = nullptr;
    float m_furthestX = 0.f;
};

} // namespace ravok
