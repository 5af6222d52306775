#pragma once

#include <vector>

#include "games/common/brushed_picture.h"
#include "games/head/common/item_bar_step.h"

namespace ravok {

class ParticleSystem;

/// Last step of the hair game: the child sprays the new hair style in as many colours as they like. The pet keeps the
/// painted picture on its hair slot, and takes it along to the dress-up.
class P002S4 : public ItemBarStep {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;
    void stepExit(bool finished) override;
    void nextCallback() override;

private:
    DraggedTool onItemTaken(const Item& item, const Touch& touch) override;
    void onItemCarried(const Item& item, const Touch& touch) override;
    void onItemDropped(const Item& item, const Touch& touch) override;
    void onReturnClicked() override;
    std::optional<Vec2> getHintTarget() override;

    void updateCanvasPosition();
    void changeColorTool(int color);
    void changeColorParticle(int color);
    void beforePaint(const Touch& touch, int color);
    void blendHandle();
    void stopSpraySound();

    DraggedTool m_can;
    KZSprite* m_canSprite = nullptr;
    /// Where the spray lands.
    Node* m_nozzle = nullptr;
    KZCanvas* m_canvas = nullptr;
    BrushedPicture m_hair;
    WeakPtr<ParticleSystem> m_mist;
    std::vector<TipArrow> m_targets{1};
    bool m_painted = false;
    bool m_spraying = false;
    bool m_onHair = false;
};

} // namespace ravok
