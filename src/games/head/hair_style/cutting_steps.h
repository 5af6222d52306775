#pragma once

#include <string>
#include <vector>

#include "games/common/brushed_picture.h"
#include "games/common/coverage_grid.h"
#include "games/head/common/head_game.h"
#include "games/head/common/head_step.h"

namespace ravok {

/// A step in which the hair on one of the pet's slots vanishes under a blade, until hardly any is left.
class CuttingStep : public HeadStepOf<HeadGame> {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;

    /// From 1 down to 0.
    float getHairLeft() const { return m_grid.shareLeft(); }

protected:
    struct Cutter {
        std::string slot;
        std::string toolLayer;
        std::string timeline;
        /// How far from the blade hair counts as cut, in pixels of its picture.
        int reach = 0;
    };

    explicit CuttingStep(Cutter cutter) : m_cutter(std::move(cutter)) {}

    virtual void onToolTaken() {}
    /// There was hair under the blade.
    virtual void onHairCut() = 0;
    virtual void onToolStopped() {}
    /// Starts the tool's animation, with a sound, unless it is running.
    void runTool(const std::string& soundKey, bool loop);

private:
    bool initTarget();
    void updateFollowPosition();
    bool onToolTouchAble(const Touch& touch);
    bool onToolWillMoveTo(const Touch& touch);
    void onToolTouchEnded(const Touch& touch);
    void painting(const Touch& touch);
    void erasePixel();
    bool paintAllFinish() const;
    void paintComplete(const Touch& touch);
    void canAddParticle();
    void addParticle();
    void stopToolAnimation();

    Cutter m_cutter;
    DraggedTool m_tool;
    KZSkeletonAnimation* m_toolSkeleton = nullptr;
    KZCanvas* m_canvas = nullptr;
    BrushedPicture m_hair;
    CoverageGrid m_grid;
    std::vector<TipArrow> m_targets{1};
    bool m_particleReady = true;
};

/// First step of the hair game: scissors take off the long hair.
class P002S1 : public CuttingStep {
public:
    P002S1();

private:
    void onHairCut() override;
};

/// Second step of the hair game: the clipper takes off the short hair beneath.
class P002S2 : public CuttingStep {
public:
    P002S2();

private:
    void onToolTaken() override;
    void onHairCut() override;
    void onToolStopped() override;
};

} // namespace ravok
