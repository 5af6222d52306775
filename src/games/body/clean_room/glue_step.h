#pragma once

#include "games/body/clean_room/clean_room_step.h"
#include "games/common/brushed_picture.h"
#include "games/common/coverage_grid.h"
#include "games/common/dragged_tool.h"

namespace ravok {

/// Third step of the room cleaning: the brush spreads glue over the bare wall.
class P015S3 : public P015StepBase {
public:
    bool init(P015* scene, int stepNumber) override;
    void stepEnter() override;
    void update(float /*dt*/) override { drawHandle(); }

private:
    bool initTargets();
    bool onBrushTouchAble(const Touch& touch);
    bool onBrushWillMoveTo(const Touch& touch);
    void onBrushTouchEnded(const Touch& touch);
    /// Brings the picture up to date with the strokes, once a frame.
    void drawHandle();
    void checkFinish();
    void spreadTheRest();
    void endHandle();

    DraggedTool m_brush;
    KZSprite* m_glue = nullptr;
    std::string m_glueFile;
    BrushedPicture m_picture;
    CoverageGrid m_grid;
    KZCanvas* m_canvas = nullptr;
    std::vector<TipArrow> m_arrows;
    /// From the first time that the bristles are on the wall until the finger lifts.
    bool m_isStroking = false;
    bool m_hasNewStrokes = false;
};

} // namespace ravok
