#pragma once

#include <string>

#include "games/head/common/item_bar_step.h"

namespace ravok {

class ProgressTimer;

/// The child carries a tube of toothpaste from the bar to the brush. The tube's user tag keeps its number.
class P005S1 : public ItemBarStep {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;

private:
    DraggedTool onItemTaken(const Item& item, const Touch& touch) override;
    void onItemCarried(const Item& item, const Touch& touch) override;
    std::optional<Vec2> getHintTarget() override;

    void endHandle();

    DraggedTool m_tube;
    KZSprite* m_tubeSprite = nullptr;
    KZLayer* m_brushCollision = nullptr;
};

/// The child slides the tube to the right, and it leaves a ribbon of paste along the bristles.
class P005S1_2 : public HeadStepOf<HeadGame> {
public:
    bool init(HeadGame* scene, int stepTag) override;
    void stepEnter() override;

    /// How much of the ribbon shows, from 0 to 100.
    float getPastePercentage() const;

private:
    int getPasteNumber() const;
    void createBrushPg(KZSprite* panne);
    void beginSqueezing();
    void dragTip();
    void updatePaste();
    void relaxTube();

    bool onBrushTouchAble(Node* node, KZTouchEvent* event);
    bool onBrushWillMoveTo(Node* node, KZTouchEvent* event);
    void onBrushMoving(Node* node, KZTouchEvent* event);
    void onBrushTouchEnded(Node* node, KZTouchEvent* event);
    void endHandle();

    /// Its grip point is the nozzle.
    DraggedTool m_tube;
    KZSprite* m_tubeSprite = nullptr;
    KZLayer* m_brush = nullptr;
    float m_brushHomeX = 0.f;
    ProgressTimer* m_paste = nullptr;
    float m_pasteWidth = 0.f;
    /// The tube never goes back to the left of this.
    float m_furthestX = 0.f;
};

} // namespace ravok
