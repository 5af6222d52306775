#pragma once

#include <cstdint>
#include <vector>

#include "games/body/common/tool_step.h"
#include "games/body/massage/p008_game_base.h"

namespace ravok {

/// First game of the massage: five tangled tufts fade away under the comb, stroke by stroke.
class Game01_08 : public P008GameBase<ToolStep> {
public:
    /// A tuft, which rides on a bone of the pet.
    struct Target : TipArrow {
        KZSprite* tuft = nullptr;
        std::int64_t lastStrokeMs = 0;
    };

    Game01_08();

    bool init(BodyGame* scene, int tag) override;
    void stepExit(bool finished) override;
    void beforeTipRefresh() override;

    const std::vector<Target>& getTargets() const { return m_targets; }

private:
    bool addTarget(int number);
    void startTool(const Touch& /*touch*/) override {}
    void moveTool(KZTouchEvent& event) override;
    void onToolHome() override {}
    void showArrow() override { beginTip(m_targets); }
    void comb(KZSprite& tuft);

    std::vector<Target> m_targets;
    KZLayer* m_teeth = nullptr;
};

} // namespace ravok
