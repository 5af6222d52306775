#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/common/brushed_picture.h"
#include "games/common/coverage_grid.h"
#include "games/head/common/item_bar_step.h"

namespace ravok {

/// A step in which the child takes a style from the bar as a brush and rubs it onto both eyes. The style glows faintly
/// where it belongs, shows where the brush has been, and completes itself when most of it is there.
class EyePaintingStep : public ItemBarStep {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;
    void nextCallback() override;

    /// The style on the eyes, finished or not; 0 for none.
    int getStyle() const { return m_style; }
    bool isStyleFinished() const { return m_finished; }

protected:
    struct MakeUp {
        std::string toolLayer;
        std::string barLayer;
        /// The left eye's, then the right one's.
        std::array<std::string, 2> slots;
        std::array<std::string, 2> guideSlots;
        std::string timelineIn;
        std::string timelineOut;
        std::string sound;
    };

    explicit EyePaintingStep(MakeUp makeUp) : m_makeUp(std::move(makeUp)) {}

    /// The picture of a style, with the eye open. Style 0 is the eye without make-up.
    virtual std::string getEyeFileByTag(const std::string& slot, int style) const = 0;
    /// Tells the pet and the finish dialog what the child has settled on.
    virtual void keepStyle(int style) = 0;

private:
    /// One eye.
    struct Target {
        std::string slotName;
        std::string guideSlot;
        KZCanvas* canvas = nullptr;
        BrushedPicture picture;
        /// For the styles from 1 on.
        std::vector<CoverageGrid> grids;
        CoverageGrid::Reach reach;
    };

    DraggedTool onItemTaken(const Item& item, const Touch& touch) override;
    void onItemCarried(const Item& item, const Touch& touch) override;
    void onItemDropped(const Item& item, const Touch& touch) override;
    void clickHandle(const Item& item) override;
    void onReturnClicked() override;
    std::optional<Vec2> getHintTarget() override;

    bool initTool();
    bool initTargets();
    void initPixel(Target& target) const;
    void beforePaint(int style);
    bool isBrushOnStyle(int style) const;
    void resetCanvasAndBaseImage(int style, const Touch& touch);
    void painting(const Touch& touch);
    void checkPaintFinish();
    void finishHandle();
    void showWholeStyle();
    void showEyeLine();
    void stopShowEyeLine();
    void runShowEyeLine(float seconds, std::uint8_t opacity);

    MakeUp m_makeUp;
    DraggedTool m_brush;
    std::vector<Target> m_targets;
    int m_style = 0;
    std::size_t m_eyeToHint = 0;
    bool m_paintingBegun = false; ///< Since the brush was taken.
    bool m_finished = false;
    bool m_doneOnce = false;
    bool m_guideGlows = false;
};

/// First step of the eyes game: eye shadow.
class P003S1 : public EyePaintingStep {
public:
    P003S1();

private:
    std::string getEyeFileByTag(const std::string& slot, int style) const override;
    void keepStyle(int style) override;
};

/// Second step of the eyes game: lashes.
class P003S2 : public EyePaintingStep {
public:
    P003S2();

private:
    std::string getEyeFileByTag(const std::string& slot, int style) const override;
    void keepStyle(int style) override;
};

} // namespace ravok
