#pragma once

#include <vector>

#include "games/body/common/tool_step.h"
#include "games/common/brushed_picture.h"
#include "games/common/coverage_grid.h"

namespace ravok {

class KZCanvas;

/// A body game whose tool rubs a picture off one of the pet's slots. The strokes on a hidden canvas are cut out of the
/// picture, and a grid counts what is left. The picture is on the pet from the start of the scene.
class EraseStep : public ToolStep {
public:
    /// What is rubbed off, and how.
    struct Coat {
        std::string slot;
        /// The slot's size over its picture's.
        float pictureScale = 1.f;
        float penSize = 1.f;
        /// The last specks are not worth a child's hunting for; they fade by themselves.
        float shareLeftWhenDone = 0.f;
    };

    EraseStep(Tool tool, Coat coat) : ToolStep(std::move(tool)), m_coat(std::move(coat)) {}

    bool init(BodyGame* scene, int tag) override;
    void stepEnterInit() override;
    void stepExit(bool finished) override;

    /// Where the picture is now, in the world.
    Rect getCoatRect() const;
    float getShareLeft() const { return m_grid.shareLeft(); }

protected:
    /// An override calls the base first.
    void startTool(const Touch& touch) override;
    void showArrow() override;

    /// From the finger to where the strokes land.
    void setDrawingOffset(Vec2 offset);
    /// Goes on with the stroke, and says whether the tool is over the picture.
    bool rub(const Touch& touch);
    /// Counts the pixels within reach of a point as gone, and says whether any was still there.
    bool clearPixel(Vec2 world, CoverageGrid::Reach reach);
    /// Ends the game, and says so, when little enough is counted or next to nothing shows.
    bool finishIfClean();

private:
    std::string getSlotFile(int petTag) const;
    bool calPixel() const { return m_grid.shareLeft() <= m_coat.shareLeftWhenDone; }
    void updatePropPos();

    Coat m_coat;
    BrushedPicture m_picture;
    CoverageGrid m_grid;
    KZCanvas* m_canvas = nullptr;
    /// Just the picture.
    std::vector<TipArrow> m_targets;
};

} // namespace ravok
