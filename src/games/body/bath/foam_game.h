#pragma once

#include <deque>

#include "framework/hints/speed_struct.h"
#include "framework/hints/swipe_hints.h"
#include "games/body/common/body_step.h"

namespace ravok {

/// First game of the bath: brisk strokes anywhere on the screen make two hands scrub the pet until it is all foam.
class Game01_06 : public BodyStep {
public:
    bool init(BodyGame* scene, int tag) override;
    void stepEnter() override;
    void stepEnterInit() override;
    void stepExit(bool finished) override;

    /// Null until the game is entered.
    KZLayer* getTouchArea() const { return m_touchArea; }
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
    bool onToolTouchAble(Node* node, KZTouchEvent* event);
    void onToolTouchEnd(Node* node, KZTouchEvent* event);
    void updateSpeed(float dt);
    void onStroke();
    void showBubble(const Target& target);
    void onHandsComplete();
    void stopTakingTouches();
    void finish();

    std::deque<Target> m_targets;
    TeachLayer m_teachLayer;
    HandLayer m_hands;
    KZLayer* m_touchArea = nullptr;
    SpeedStruct m_speedMeter;
    Vec2 m_lastTouchPosition;
    /// How long the finger has been down without a stroke.
    float m_idleSeconds = 0.f;
    bool m_finishing = false;
};

} // namespace ravok
