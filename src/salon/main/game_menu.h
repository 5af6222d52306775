#pragma once

#include <functional>
#include <vector>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

class KZSprite;
class PetNode;

/// The choice of games that pops up beside a pet: a button for each game of its list, and one to cancel.
class GameMenu : public KZLayer {
public:
    /// Takes the place of the layout's layer, which becomes its child. Starts hidden. Null when the layer has no
    /// "cancel" button.
    static GameMenu* create(KZLayer& layout, Size bannerSize);

    using KZLayer::init;
    bool init(KZLayer& layout, Size bannerSize);

    /// In the order of the pet's games.
    const std::vector<KZSprite*>& getGameSpriteArray() const { return m_items; }
    KZSprite* getCancel() const { return m_cancel; }
    /// Null while the menu is closed.
    PetNode* getPetNode() const { return m_pet; }

    /// Whether it is opening or closing, during which it ignores touches and requests to open or close.
    bool getRunPopAction() const { return m_runPopAction; }
    void setRunPopAction(bool running) { m_runPopAction = running; }
    bool canTouch() const { return isVisible() && !m_runPopAction; }

    void showByPetNodeWithAction(PetNode& pet);
    /// Gives the pet its bubble back, and then calls the hide selector.
    void hideWithAction();
    void setHideSelector(std::function<void()> callback) { m_onHidden = std::move(callback); }

    // The pressed and the released picture of a game's button.
    static void itemTouchAble(KZSprite& item);
    static void itemTouchEnd(KZSprite& item);

private:
    void createAndResize(KZLayer& layout);
    void loadItemIcon();
    float getMoveToPositionX() const;
    float getMoveToPositionY() const;
    static void playMenuShowSound();

    std::vector<KZSprite*> m_items;
    KZSprite* m_cancel = nullptr;
    Size m_bannerSize;
    WeakPtr<PetNode> m_pet;
    std::function<void()> m_onHidden;
    bool m_runPopAction = false;
};

} // namespace ravok
