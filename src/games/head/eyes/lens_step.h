#pragma once

#include <string>
#include <vector>

#include "games/head/common/item_bar_step.h"

namespace ravok {

/// Last step of the eyes game: a lens for each eye. A tapped lens flies to the eyes in turn, and a dragged one goes
/// into the eye that it is dropped on.
class P003S3 : public ItemBarStep {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;
    void nextCallback() override;
    void beforeTipRefresh() override;

private:
    /// One eye.
    struct Target : TipArrow {
        std::string slotName;
        float side = 0.f; ///< -1 for the left eye and 1 for the right.
        int lens = 0;
        bool placed = false; ///< Stays set when the lens is taken out again.
    };

    DraggedTool onItemTaken(const Item& item, const Touch& touch) override;
    void onItemDropped(const Item& item, const Touch& touch) override;
    void clickHandle(const Item& item) override;
    void onReturnClicked() override;

    void initTargets();
    void updateArrowPosition();
    void showLensOnTool(int lens);
    Rect getEyeCollision(const std::string& slot) const;
    bool IsInEye(const Item& item);
    void flyTo(Target& eye, std::function<void()> onArrival = {});
    void putLensIn(Target& eye, int lens);
    void showNextTime();

    DraggedTool m_tool;
    KZSprite* m_toolSprite = nullptr;
    std::vector<Target> m_targets;
    /// The eye that was given a lens last.
    const Target* m_curTarget = nullptr;
};

} // namespace ravok
