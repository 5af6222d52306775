#pragma once

#include <deque>

#include "framework/hints/speed_struct.h"
#include "framework/hints/swipe_hints.h"
#include "games/body/bath/p006_game_base.h"
#include "games/body/common/rub_step.h"

namespace ravok {

/// First game of the bath: brisk strokes anywhere on the screen make two hands scrub the pet until it is all foam.
class Game01_06 : public P006GameBase<RubStep> {
public:
    bool init(BodyGame* scene, int tag) override;
    void stepEnter() override;
    void stepExit(bool finished) override;

    int getBubblesToShow() const { return static_cast<int>(m_targets.size()); }

private:
    /// A bubble that is still to appear.
    struct Target {
        KZSprite* bubble = nullptr;
        float scale = 1.f;
    };

    /// The pair of scrubbing hands.
    struct HandLayer {
        Node* layer = nullptr;
        KZSkeletonAnimation* left = nullptr;
        KZSkeletonAnimation* right = nullptr;

        void show() const;
        void hide() const;
        void delayHide() const;
        bool isRunAnimation() const;
        /// Scrubs once, unless they are at it already.
        void runOnce() const;
    };

    bool initHint();
    bool initHands();
    void tipUseTool(bool show) override;
    SpeedStruct& getSpeedMeter() override { return m_speedMeter; }
    void updateSpeed(float dt) override;
    void onStroke();
    void showBubble(const Target& target);
    void onHandsComplete();
    void stopTakingTouches();
    void finish();

    std::deque<Target> m_targets;
    TeachLayer m_teachLayer;
    HandLayer m_hands;
    SpeedStruct m_speedMeter;
    bool m_finishing = false;
};

} // namespace ravok
