#pragma once

#include <array>
#include <cstdint>

#include "games/head/common/head_step.h"
#include "games/head/wash_head/wash_head_game.h"

namespace ravok {

class KidTech;

/// Lathering: brisk strokes anywhere on the screen set two hands rubbing, and foam grows until it covers the head.
class P001S1 : public HeadStepOf<P001> {
public:
    bool init(P001* scene, int stepTag) override;
    void stepEnter() override;

private:
    bool initHands();
    void initTouchAreaLayer();

    bool onFingerTouchAble(Node* node, KZTouchEvent* event);
    bool onFingerWillMoveTo(Node* node, KZTouchEvent* event);
    void onFingerTouchEnded(Node* node, KZTouchEvent* event);

    void bubbleHandle();
    void singleBubble(int number);
    void playHands();
    void stopHands();
    void onHandComplete();
    void endHandle();

    KZLayer* m_touchArea = nullptr;
    Node* m_bubbleLayer = nullptr;
    KZLayer* m_handsLayer = nullptr;
    std::array<KZSkeletonAnimation*, 2> m_hands{};
    KidTech* m_hint = nullptr;

    std::int64_t m_lastSampleMs = 0;
    float m_strokeLength = 0.f; ///< Since the last speed sample.
    int m_totalBubbles = 0;
    int m_shownBubbles = 0; ///< The highest number asked for, which may be more than there are.
    int m_grownBubbles = 0;
};

} // namespace ravok
