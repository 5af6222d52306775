/*
 * Declares the rinsing step, which ties one dragged shower to a list of foam bubbles. Touch
 * callbacks run the water and choose bubbles, and a bubble passes from hit to removed before the
 * step can finish.
 */
#pragma once

#include <vector>

#include "games/head/common/head_step.h"
#include "games/head/wash_head/wash_head_game.h"

namespace ravok {

class ParticleSystem;

/// Rinsing: the shower sprays from the right and washes the foam away, which leaves the pet dripping.
class P001S2 : public HeadStepOf<P001> {
public:
    bool init(P001* scene, int stepTag) override;
    void stepEnter() override;
    void beforeTipRefresh() override;

private:
    struct Target : TipArrow {
        KZSprite* bubble = nullptr;
        // Set when the shrinking starts, which also takes the bubble out of the tips.
        bool hit = false;
    };

    void initTarget();
    void initWaterJetParticle();
    void waterJetParDoing();
    void waterJetParIdle();

    bool onToolTouchAble(Node* node, KZTouchEvent* event);
    bool onToolWillMoveTo(Node* node, KZTouchEvent* event);
    void onToolMoving(Node* node, KZTouchEvent* event);
    void onToolTouchEnded(Node* node, KZTouchEvent* event);

    void rinse(Target& target);
    void endHandle();
    void initSlotWater();

    DraggedTool m_jet;
    KZSprite* m_showerHead = nullptr;
    // Weak, since the scene tree owns the particles; test it before use.
    WeakPtr<ParticleSystem> m_water;
    std::vector<Target> m_targets;
    // Bubbles whose shrinking has ended; it trails the number of hits.
    std::size_t m_removedBubbles = 0;
};

} // namespace ravok
