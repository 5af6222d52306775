#pragma once

#include <string>
#include <vector>

#include "framework/hints/tip_arrow_component.h"
#include "platform/scene/node.h"
#include "salon/dress/roll_panel.h"

namespace ravok {

class DressStep;
class Pet;

/// One kind of thing to wear, and the names of its parts in the layout.
struct DressCategory {
    std::string switchName;
    std::string panelName;
    /// The pet's slots that one item dresses together.
    std::vector<std::string> slots;
    std::string name;
};

/// One category of a dress-up step: a switch button and the panel of items that rolls down from it. The child taps an
/// item, which flies onto the pet, or drags it there. While the panel or an item is moving, nothing else takes touches.
class BaseCell : public Node, public TipArrowComponent {
public:
    static constexpr int kNothingWorn = -1;

    struct Item {
        int index = 0; ///< From 1: its place in the bar, and the number of its pictures.
        Vec2 offset;   ///< From the icon to the point by which the finger holds it.
        KZSprite* icon = nullptr;
    };

    virtual bool init(DressStep* step, const DressCategory& category);

    /// From the click on the switch until the panel has rolled up again.
    bool getIsOn() const { return m_isOn; }
    void setIsOn(bool on) { m_isOn = on; }
    void doOnHandle();
    void doOffHandle();
    void setSwitchBtnEnable(bool enabled, bool visible);

    KZSprite* getSwitchButton() const { return m_switchButton; }
    const RollPanel& getPanel() const { return m_panel; }
    int getWornIndex() const { return m_wornIndex; }
    /// Where a tapped item flies to, in world space.
    virtual Vec2 getMovePos() const;

    void beforeTipRefresh() override {}

protected:
    using Node::init;

    struct Target : TipArrow {
        std::string slotName;
    };

    virtual std::string getPetDressPath(const std::string& slot, int index) const;
    /// Whether an item can be put on any number of times, and so never leaves the bar.
    virtual bool getIsFree() const { return false; }
    virtual Vec2 getArrowPosition(const Target& target) const;
    /// Puts a copy of the icon under the finger; it is the icon's user object until `dragEndDefaultHandle`.
    virtual void dragItem(KZSprite* icon);
    virtual void dragEndDefaultHandle(KZSprite* icon);
    /// Whether the dragged copy is near enough to be put on.
    virtual bool changeDressSuccess(const KZSprite& copy) const;
    virtual void changeDress(const KZSprite& copy, const Item& item);
    virtual void clearHandle();

    Pet* m_pet = nullptr;
    RollPanel m_panel;
    /// One of these is played when something has been put on.
    std::vector<std::string> m_reactions;

private:
    bool initItems(const DressCategory& category);
    void initItem(KZSprite* icon);
    void initTargets(const std::vector<std::string>& slots);
    void updateArrowPosition();

    void onTakeOnClick();
    void onClearClick();
    void setTBBtnEnable(bool enabled);
    void setItemsEnable(bool enabled);
    void setTouchesEnabled(bool enabled);

    bool touchBeginHandle(const Item& item, const KZTouchEvent& event);
    bool touchMovedHandle(const Item& item, KZTouchEvent& event);
    void touchEndHandle(const Item& item, const KZTouchEvent& event);
    void clickHandle(const Item& item);
    void dropHandle(const Item& item);
    void endItemTouch();
    KZSprite* copyToLayout(KZSprite* icon) const;

    void putOn(const KZSprite& copy, const Item& item);
    void switchItem(const Item& item);
    void react();
    void playParticle();
    std::string getBoneBySlotName() const;
    Rect getCollisionBox() const;

    DressStep* m_step = nullptr;
    Node* m_layout = nullptr;
    KZSprite* m_switchButton = nullptr;
    std::vector<Target> m_targets;
    std::vector<Item> m_items;
    int m_wornIndex = kNothingWorn;
    bool m_isOn = false;
};

} // namespace ravok
