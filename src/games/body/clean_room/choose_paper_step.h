#pragma once

#include "games/body/clean_room/clean_room_step.h"

namespace ravok {

/// Fourth step of the room cleaning: the child taps a wallpaper in the bar, or drags it onto the wall.
class P015S4 : public P015StepBase {
public:
    bool init(P015* scene, int stepNumber) override;
    void stepEnter() override;

private:
    struct Item {
        int number = 0; ///< From 1, at the top.
        KZSprite* icon = nullptr;
    };

    void initScrollLayer();
    void initTipArrows();
    void initItems();
    void setAllItemEnable(bool enable);
    bool onWpTouchAble(const Item& item, const Touch& touch);
    bool onWpWillMoveTo(const Item& item, KZTouchEvent& event);
    void onWpTouchEnded(const Item& item, bool isClick);
    /// Stops the bar and puts a copy, which the bar does not clip, in the place of the icon.
    void takeOut(const Item& item);
    void drop(const Item& item);
    bool isOverWall(const Item& item) const;
    void removeCopy(const Item& item);
    void resumeBar();
    void endHandle(const Item& chosen);

    KZScrollLayer* m_bar = nullptr;
    KZSprite* m_paperFrame = nullptr;
    std::vector<Item> m_items;
    std::vector<TipArrow> m_arrows;
    KZSprite* m_copy = nullptr;
};

} // namespace ravok
