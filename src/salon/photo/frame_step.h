#pragma once

#include "framework/steps/game_step_base.h"
#include "salon/photo/photo_scene.h"

namespace ravok {

/// First step of the photo scene: two arrows leaf through the frames.
class P033S1 : public GameStepBase<P033> {
public:
    bool init(P033* scene, int stepTag) override;
    void stepEnter() override;
    void nextCallback() override;
    void beforeTipRefresh() override {}

    /// From 1.
    int getFrameIndex() const { return m_frameIndex; }

private:
    /// `turn` is the arrow's step through the frames.
    void initArrow(KZSprite* arrow, int turn);
    void changeBox(int turn);
    int getTargetIndex(int turn) const;
    void prepareNeighbours() const;

    KZSprite* m_nameFrame = nullptr;
    KZSprite* m_leftArrow = nullptr;
    KZSprite* m_rightArrow = nullptr;
    int m_frameIndex = 1;
};

} // namespace ravok
