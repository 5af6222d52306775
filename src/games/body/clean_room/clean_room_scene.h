#pragma once

#include "framework/steps/base_component.h"
#include "shell/scene/p_base.h"

namespace ravok {

/// Redecorating the salon: the child vacuums, peels the old wallpaper off, glues the wall, chooses a new paper, rolls
/// it down and trims it. The salon wears that paper from then on.
class P015 : public PBase, public BaseComponent {
public:
    static constexpr int kPaperCount = 6;

    static Node* createSceneNode(void* userData) { return createWithUserData<P015>(userData); }
    static void asyncLoadSceneResource();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::CleanRoom; }

    void gameIntro() override;
    void startGame() override;
    void gameBegin() override { nextStep(); }
    void gameEnd() override { completGame(getGameNumber()); }
    void doGameFinish() override;

    /// The paper that the child has chosen, from 1; 0 until then.
    int getPaperIndex() const { return m_paperIndex; }
    void setPaperIndex(int index) { m_paperIndex = index; }

private:
    void initSteps();

    int m_paperIndex = 0;
};

} // namespace ravok
