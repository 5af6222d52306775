#pragma once

#include "games/head/common/head_step.h"
#include "games/head/face/face_game.h"

namespace ravok {

/// Stirring: the stick follows the finger round the bowl, and the ingredients blend into a paste.
class P004S1 : public HeadStepOf<P004> {
public:
    bool init(P004* scene, int stepTag) override;
    void stepEnter() override;

private:
    // The hand that shows how to stir.
    bool initTech();
    void playTechAfter(float seconds);
    void playTech();
    void teching();
    void stopTech();

    bool onToolTouchAble(Node* node, KZTouchEvent* event);
    bool onToolWillMoveTo(Node* node, KZTouchEvent* event);
    void onToolTouchEnded(Node* node, KZTouchEvent* event);

    /// How many degrees clockwise round the bowl the point lies from the last one, which it then replaces.
    float getAngle(Vec2 world);
    void changeRotate(float degrees);
    void stopTurning();
    void changeMaterial();
    void endHandle();

    KZSprite* m_paste = nullptr;
    KZLayer* m_stickLayer = nullptr; ///< Turns about the middle of the bowl; the stick turns back to stay upright.
    KZSprite* m_stick = nullptr;
    KZLayer* m_hintLayer = nullptr;
    KZLayer* m_hintTurnLayer = nullptr;
    KZSkeletonAnimation* m_hintFinger = nullptr;

    Vec2 m_bowlCentre;
    Vec2 m_lastPoint;
    float m_angleSum = 0.f; ///< Since the last half turn.
    int m_halfTurns = 0;
};

} // namespace ravok
