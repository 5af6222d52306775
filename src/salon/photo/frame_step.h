#pragma once

#include <functional>
#include <vector>

#include "framework/steps/game_step_base.h"
#include "platform/render/texture.h"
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
    /// Has the two frames that the arrows would show next decoded in the background. `onLoaded` may keep them.
    static void prepareFramesBeside(int index, const std::function<void(Texture*)>& onLoaded = {});
    static constexpr int kFirstFrame = 1;

private:
    /// `turn` is the arrow's step through the frames.
    void initArrow(KZSprite* arrow, int turn);
    void changeBox(int turn);
    int getTargetIndex(int turn) const;
    void keepFramesBeside();

    KZSprite* m_nameFrame = nullptr;
    KZSprite* m_leftArrow = nullptr;
    KZSprite* m_rightArrow = nullptr;
    int m_frameIndex = kFirstFrame;
    /// Kept, so that the scene's purge of unused pictures cannot take them.
    std::vector<RefPtr<Texture>> m_framesBeside;
    int m_framesAsked = 0;
};

} // namespace ravok
