#pragma once

#include <cstdint>
#include <vector>

#include "games/head/common/head_game.h"
#include "games/head/common/head_step.h"

namespace ravok {

/// The pet's open mouth fills the screen, and the child scrubs four stains off its teeth.
class P005S2 : public HeadStepOf<HeadGame> {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;
    void beforeTipRefresh() override;

    const KZSkeletonAnimation* getMouth() const { return m_mouth; }

private:
    struct Target : TipArrow {
        KZSprite* stain = nullptr;
        /// False while a hit is fading the stain, and once it has gone.
        bool takesHit = true;
    };

    bool initPetSkeleton();
    void initTargets();
    void beginAction();

    bool onToolTouchAble(Node* node, KZTouchEvent* event);
    bool onToolWillMoveTo(Node* node, KZTouchEvent* event);
    void onToolTouchEnded(Node* node, KZTouchEvent* event);
    void collisionUpdate();

    void scrub(Target& target);
    void toothBoltHandle(Target& target);
    void changeTooth();
    void addParticle();
    void particleHandle();
    void stopBrushing();
    void endHandle();
    void onAnimationComplete();

    DraggedTool m_brush;
    KZSkeletonAnimation* m_mouth = nullptr;
    std::vector<Target> m_targets;
    std::size_t m_cleanedCount = 0;
    std::int64_t m_lastFoamMs = 0;
    std::int64_t m_lastHitMs = 0;
};

} // namespace ravok
