#pragma once

#include <vector>

#include "games/head/common/item_bar_step.h"

namespace ravok {

/// Third step of the hair game: each tool in the bar goes to work on the pet's head and leaves a hair style behind.
class P002S3 : public ItemBarStep {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;
    void stepExit(bool finished) override;
    void nextCallback() override;

private:
    struct Tool {
        int style = 0;
        Node* layer = nullptr;
        KZSkeletonAnimation* skeleton = nullptr;
        KZBase* collision = nullptr;
        Node* workPlace = nullptr;
        Vec2 gripOffset;
    };

    DraggedTool onItemTaken(const Item& item, const Touch& touch) override;
    void onItemCarried(const Item& item, const Touch& touch) override;
    void onItemDropped(const Item& item, const Touch& touch) override;
    void clickHandle(const Item& item) override;
    void onReturnClicked() override { changeHairStyle(0); }

    bool initTools();
    void updateArrowPosition();
    void setCurTool(int style);
    void goToWork();
    void playaudio() const;
    void onToolComplete();
    void toolTaskEndHandle();
    void changeHairStyle(int style);

    /// Carries all the tools, of which one shows.
    DraggedTool m_styleTool;
    std::vector<Tool> m_tools;
    const Tool* m_curTool = nullptr;
    /// Two arrows at the same place, so that the hint does not always come from one side.
    std::vector<TipArrow> m_targets{2};
};

} // namespace ravok
