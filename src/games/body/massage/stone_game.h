#pragma once

#include <vector>

#include "games/body/common/body_step.h"
#include "games/body/massage/p008_game_base.h"
#include "games/common/dragged_tool.h"

namespace ravok {

class ParticleSystem;

/// Second game of the massage: four hot stones are dragged from a tray to their places on the pet's back, warm it
/// while a clock runs, and are tapped off again.
class Game02_08 : public P008GameBase<BodyStep> {
public:
    /// One stone, from the tray to the back and away.
    struct Target {
        enum class State { InTray, Landing, Laid, Lifting, Gone };

        /// What the child drags; `stone` is its picture.
        DraggedTool holder;
        KZSprite* stone = nullptr;
        /// An outline of the stone at first, and the stone itself once it is laid.
        KZSprite* place = nullptr;
        KZSprite* redMark = nullptr;
        WeakPtr<ParticleSystem> steam;
        State state = State::InTray;

        // Both stones keep their looks.
        void exchangeTrayPlace(Target& other);
        void exchangeBackPlace(Target& other);
    };

    bool init(BodyGame* scene, int tag) override;
    void stepEnter() override;
    void stepEnterInit() override;

    const std::vector<Target>& getTargets() const { return m_targets; }

private:
    enum class Status { Laying, Lifting };

    bool addTarget(int number);
    void shuffleTargets();
    bool areAll(Target::State state) const;

    void onTrayIn();
    bool onToolTouchAble(Target& target, const Touch& touch);
    bool doTouchAbleAtStatus1(Target& target, const Touch& touch);
    bool doWillMoveToAtStaus1(Target& target);
    void onToolTouchEnd(Target& target);
    void onStoneLaid(Target& target);

    void enterNextSmallStep();
    void onClockComplete();

    void doTouchAbleAtStatus2(Target& target);
    void hotMoveOutFinish(Target& target);

    void tipUseTool(bool show) override;
    void showWhereToLay();
    void showWhatToLift();

    /// Complete after `init`, so callbacks may keep references into it.
    std::vector<Target> m_targets;
    Status m_status = Status::Laying;
    KZSkeletonAnimation* m_finger = nullptr;
    KZSkeletonAnimation* m_clock = nullptr;
    /// Lifted stones fly in it, each over the one before.
    KZLayer* m_liftLayer = nullptr;
    int m_liftedCount = 0;
};

} // namespace ravok
