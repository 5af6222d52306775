#pragma once

#include "games/body/common/body_step.h"

namespace ravok {

class SpeedStruct;
class TeachLayer;

/// A body game played by rubbing briskly anywhere on the screen. A finger that dawdles is shown the hint.
class RubStep : public BodyStep {
public:
    void stepEnterInit() override;

    /// Null until the game is entered.
    KZLayer* getTouchArea() const { return m_touchArea; }

protected:
    virtual SpeedStruct& getSpeedMeter() = 0;
    /// Called every frame while a finger is down.
    virtual void updateSpeed(float dt) = 0;

    /// For `updateSpeed`: whether this frame completes a stroke, which also takes the hint away.
    bool detectStroke(float dt, bool useLong, const TeachLayer& hint);
    /// Lets go of the finger, and switches the touch area off.
    void stopRubbing();

private:
    bool onToolTouchAble(Node* node, KZTouchEvent* event);
    void onToolTouchEnd(Node* node, KZTouchEvent* event);

    KZLayer* m_touchArea = nullptr;
    Vec2 m_lastTouchPosition;
    /// How long the finger has been down without a stroke.
    float m_idleSeconds = 0.f;
};

} // namespace ravok
