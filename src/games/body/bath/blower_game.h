#pragma once

#include <vector>

#include "games/body/bath/p006_game_base.h"
#include "games/body/common/tool_step.h"

namespace ravok {

/// Third game of the bath: the coat dries for as long as the blower is held over it.
class Game03_06 : public P006GameBase<ToolStep> {
public:
    Game03_06()
        : P006GameBase({.layer = "blowerLayer", .timeline = "blowerIn", .grip = "offest", .keepsToEdge = false}) {}

    bool init(BodyGame* scene, int tag) override;
    void stepEnterInit() override;
    void stepExit(bool finished) override;

    /// Where the wet coat is now, in the world.
    Rect getWetArea() const;

private:
    void startTool(const Touch& touch) override;
    void stopTool() override;
    void showArrow() override;
    void updateTipArrowPos();
    /// Switches the drying, which goes frame by frame, on or off.
    void ocUpdateCleanWater(bool on);
    void updateCleanWater();

    /// Just the wet coat.
    std::vector<TipArrow> m_targets;
    ParticleSystem* m_air = nullptr;
};

} // namespace ravok
