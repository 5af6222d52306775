#pragma once

#include <array>

#include "framework/hints/speed_struct.h"
#include "framework/hints/swipe_hints.h"
#include "games/body/common/rub_step.h"
#include "games/body/massage/p008_game_base.h"

namespace ravok {

class ProgressTimer;

/// Third game of the massage: brisk strokes, first across and then up and down, make two hands knead the red marks
/// away, a pair at a time.
class Game03_08 : public P008GameBase<RubStep> {
public:
    /// A pair of marks. Strokes earn an amount, and the bar and the hands run after it.
    struct Target {
        SpeedStruct meter;
        TeachLayer hint;
        std::array<Node*, 2> redMarks{};
        KZSkeletonAnimation* hand = nullptr;
        /// Counted whole, so that no rounding leaves the target a hair short of full.
        int strokes = 0;
        float shown = 0.f;

        /// Counts one stroke, and says whether that fills the target.
        bool addCounts();
        /// The share that has been earned, 0 to 1.
        float getCountsPer() const;
        float getEarned() const;
        bool isFull() const;
        void addPer(float amount);
        bool isNeedAddPer() const { return getEarned() > shown; }
        float getProgressPer() const;
    };

    bool init(BodyGame* scene, int tag) override;
    void stepEnter() override;
    void stepEnterInit() override;

    /// The pair being rubbed; null when both are done.
    Target* getTargetByStatus() { return m_index < m_targets.size() ? &m_targets[m_index] : nullptr; }
    bool isRubbedAcross() const { return m_index == 0; }

private:
    bool initTarget(Target& target, int number);
    void showHand();
    void startRubbing();
    void tipUseTool(bool show) override;

    SpeedStruct& getSpeedMeter() override { return getTargetByStatus()->meter; }
    void updateSpeed(float dt) override;
    void updateProgress(float dt);
    void runHandAnimation(const Target& target);
    void onHandComplete(const Target& target);
    void updateStatus();
    void goToNextTarget();

    std::array<Target, 2> m_targets;
    std::size_t m_index = 0;
    ProgressTimer* m_progressBar = nullptr;
};

} // namespace ravok
