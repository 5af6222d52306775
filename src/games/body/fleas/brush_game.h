#pragma once

#include "games/body/common/erase_step.h"
#include "games/body/fleas/p007_game_base.h"

namespace ravok {

/// First game of the flea hunt: the brush rubs the dirt out of the coat.
class Game01_07 : public P007GameBase<EraseStep> {
public:
    Game01_07();

    bool init(BodyGame* scene, int tag) override;

private:
    void startTool(const Touch& touch) override;
    void moveTool(KZTouchEvent& event) override;

    /// How far from the finger dirt counts as brushed out, in pixels of its picture.
    CoverageGrid::Reach m_reach;
};

} // namespace ravok
