#pragma once

#include <vector>

#include "games/body/bath/p006_game_base.h"
#include "games/body/common/tool_step.h"

namespace ravok {

/// Second game of the bath: the shower rinses the bubbles off, and leaves the coat wet.
class Game02_06 : public P006GameBase<ToolStep> {
public:
    Game02_06() : P006GameBase({.layer = "waterJet", .timeline = "waterJetIn"}) {}

    bool init(BodyGame* scene, int tag) override;
    void stepEnterInit() override;
    void stepExit(bool finished) override;

    /// Those that are still on the pet.
    const std::vector<KZSprite*>& getBubbles() const { return m_bubbles; }

private:
    void onToolReady() override;
    void tipUseTool(bool show) override;
    bool onToolTouchAble(Node* node, KZTouchEvent* event) override;
    void startTool(const Touch& touch) override;
    void moveTool(KZTouchEvent& event) override;
    void stopTool() override;
    void rinse();

    std::vector<KZSprite*> m_bubbles;
    float m_bubbleScale = 0.5f;
    /// The part of the shower that can be picked up; the rest of its layer is hose and water.
    KZLayer* m_handle = nullptr;
    ParticleSystem* m_water = nullptr;
    KZSkeletonAnimation* m_finger = nullptr;
};

} // namespace ravok
