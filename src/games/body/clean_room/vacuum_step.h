/*
 * Keeps, for each heap, its sprite, hint arrow, dust effect and state together, so that the touch
 * callbacks and the heap's own action work on one record.
 */
#pragma once

#include "games/body/clean_room/clean_room_step.h"
#include "games/common/dragged_tool.h"

namespace ravok {

/// First step of the room cleaning: the vacuum cleaner swallows five heaps of dust.
class P015S1 : public P015StepBase {
public:
    bool init(P015* scene, int stepNumber) override;
    void stepEnter() override;
    void beforeTipRefresh() override;

private:
    // Lying and Shrinking alternate as the nozzle comes and goes; nothing leads out of Gone.
    enum class HeapState { Lying, Shrinking, Gone };

    struct Target : TipArrow {
        KZSprite* heap = nullptr;
        HeapState state = HeapState::Lying;
        WeakPtr<Node> dust;
    };

    void initTargets();
    bool onClearerTouchAble(const Touch& touch);
    bool onClearerWillMoveTo();
    void onClearerTouchEnded();
    void onClearComplete();
    void startMotor();
    void stopMotor();
    void suckUp(Target& target);
    void leaveHeap(Target& target);
    void onHeapGone(Target& target);
    static void hideParticle(Target& target);
    void endHandle();

    DraggedTool m_cleaner;
    KZSkeletonAnimation* m_skeleton = nullptr;
    // Must not grow after init, because the shrinking actions hold references to its elements.
    std::vector<Target> m_targets;
};

} // namespace ravok
