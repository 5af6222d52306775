#pragma once

#include <vector>

#include "games/head/common/head_step.h"
#include "games/head/face/face_game.h"

namespace ravok {

/// A clock runs while the mask works; then the towel wipes off every dab and flicks the cucumber away.
class P004S4 : public HeadStepOf<P004> {
public:
    bool init(P004* scene, int stepTag) override;
    void stepEnter() override;
    void beforeTipRefresh() override;

private:
    struct Target : TipArrow {
        KZSprite* sprite = nullptr;
        bool isCucumber = false;
        bool hit = false;
    };

    void onClockComplete();
    void initTipArrows();
    void addTipArrow(KZSprite* sprite, bool isCucumber);

    bool onTowelTouchAble(Node* node, KZTouchEvent* event);
    bool onTowelWillMoveTo(Node* node, KZTouchEvent* event);
    void onTowelTouchEnded(Node* node, KZTouchEvent* event);

    void collisionHandle(const Rect& towel, Target& target);
    void endHandle();

    DraggedTool m_towel;
    KZSkeletonAnimation* m_clock = nullptr;
    std::vector<Target> m_targets;
    std::size_t m_wipedCount = 0;
};

} // namespace ravok
