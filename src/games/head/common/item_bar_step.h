#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/head/common/head_game.h"
#include "games/head/common/head_step.h"

namespace ravok {

class KZScrollLayer;

/// A step in which the child chooses from a bar at the right edge. An item that is pulled out to the left turns into a
/// tool in the hand, and the bar stands still until that tool is back.
///
/// The bar's layer holds a list, each of whose items has an "icon" (and, in that, perhaps a "touch" area), and may hold
/// a "return" layer with a "button" that undoes the child's work.
///
///     init:           initScrollLayer({.layer = "lenseLayer"});
///     stepEnter:      slideIn("barIn03");
///     onItemTaken:    dresses the tool for the item and returns it; the bar keeps it under the finger
///     onItemDropped:  putToolBack([this] { offerNext(); });
///     nextCallback:   leaveByNext("barOut03", "common:button");
class ItemBarStep : public HeadStepOf<HeadGame> {
protected:
    struct Bar {
        std::string layer;
        std::string list = "bar";
        /// What an icon does under the finger. An empty key is silent.
        float tiltDegrees = 15.f;
        std::string touchSound = "common:click";
        /// What a tool shrinks to on its way back into the bar.
        float putBackScale = 0.7f;
    };
    struct Item {
        int number = 0; ///< From 1, at the top.
        KZSprite* icon = nullptr;
    };

    /// False when the layout has no such bar.
    bool initScrollLayer(Bar bar);
    /// Plays the timeline that brings the bar in and runs through the items; then the child may choose.
    void slideIn(const std::string& timeline);
    /// Plays the timeline that takes the bar away. An item in the hand stays there.
    void slideOut(const std::string& timeline, std::function<void()> onGone = {});
    /// Ends the hints and any touch, with no further callback, and refuses all touches from now on.
    void closeBar();
    /// Closes the bar, takes it and the Next button away, and then ends the step.
    void leaveByNext(const std::string& timeline, const std::string& soundKey = {});

    // What a step makes of the items.

    /// The item has been pulled out of the bar. Answers the tool that the child now holds.
    virtual DraggedTool onItemTaken(const Item& item, const Touch& touch) = 0;
    /// The tool has followed the finger.
    virtual void onItemCarried(const Item& /*item*/, const Touch& /*touch*/) {}
    virtual void onItemDropped(const Item& /*item*/, const Touch& /*touch*/) { putToolBack(); }
    /// By default the finger shows where to drag the item, and the icon springs back.
    virtual void clickHandle(const Item& item);
    virtual void onReturnClicked() {}
    /// Where the hinting finger drags items to, in the world. Without a place there are no hints.
    virtual std::optional<Vec2> getHintTarget() { return {}; }

    // The item that is out of the bar.

    /// Stops the bar and puts the tool in the place of the item's icon. A drag does this by itself.
    void takeOut(const Item& item, const DraggedTool& tool);
    /// Takes the tool out of the child's hand, with no `onItemDropped`.
    void cancelCarry();
    /// The tool flies back into its icon, and then the bar goes on.
    void putToolBack(std::function<void()> onBack = {});
    /// For a tool that has been used up: its icon fades back in, and then the bar goes on.
    void refillItem(float seconds, std::function<void()> onBack = {});
    /// Lets go of an icon that was only touched.
    void springBack(const Item& item);

    // The Next button.

    /// The first time it arrives with a flourish.
    void offerNext();
    /// If it is on offer, it goes on showing but takes no touch until `offerNext`.
    void holdNext();
    bool isNextShown() const { return m_nextShown; }

private:
    enum class State { Closed, Open, Carrying, Waiting };

    void initItems();
    void initReturnButton(const Node* barLayer);
    bool onButtonTouchAble();
    void onButtonTouchEnded(const KZTouchEvent& event);
    void setAllItemEnable(bool enable);
    void pauseBar();
    void resumeBar();
    bool onItemTouchAble(const Item& item, const Touch& touch);
    void onItemWillMoveTo(const Item& item, KZTouchEvent& event);
    void onItemTouchEnded(const Item& item, const KZTouchEvent& event);
    void scheduleHints(float intervalSeconds);
    void fingerTipInfo();
    /// One of the items that are in sight, at random.
    std::optional<Item> getTipTarget() const;
    void hintFrom(const Item& item);

    Bar m_bar;
    KZScrollLayer* m_list = nullptr;
    KZSprite* m_returnButton = nullptr;
    std::vector<Item> m_items;
    State m_state = State::Closed;
    Item m_itemOut;
    DraggedTool m_toolOut;
    bool m_nextShown = false;
};

} // namespace ravok
