#pragma once

#include "games/body/bath/p006_game_base.h"
#include "games/body/common/erase_step.h"

namespace ravok {

/// Last game of the bath: the clipper shaves the overgrown fur away.
class Game04_06 : public P006GameBase<EraseStep> {
public:
    Game04_06();

    bool init(BodyGame* scene, int tag) override;

private:
    void startTool(const Touch& touch) override;
    void moveTool(KZTouchEvent& event) override;
    void stopTool() override;
    void dropHair(Vec2 world);

    KZSkeletonAnimation* m_clipper = nullptr;
};

} // namespace ravok
