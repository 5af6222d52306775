// From a tap on a pet at its work place to the game that the child picks for it.

#include "framework/nodes/mf_get.h"
#include "salon/main/game_layer.h"
#include "salon/main/game_menu.h"
#include "salon/main/main_salon.h"
#include "salon/main/p032_sound.h"
#include "salon/main/pet_node.h"
#include "shell/common.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

void P032::initMenu() {
    KZLayer* popup = MFGet::kz_layer("popup", m_gameLayer->getScroll());
    if (!popup) {
        // m_gameMenu stays null, and a pet that would offer a choice then does nothing when
        // tapped.
        return;
    }
    m_gameMenu = GameMenu::create(*popup, Common::getAdsSize());
    if (!m_gameMenu) {
        // No menu has taken over the layer to hide it, so it is hidden here.
        popup->setVisible(false);
        return;
    }
    // Undoes the closing of the gate in touchPetSelectGame. Choosing a game does not hide the
    // menu, so the gate stays shut then.
    m_gameMenu->setHideSelector([this] { setTouchOn(true); });

    const std::vector<KZSprite*>& items = m_gameMenu->getGameSpriteArray();
    for (std::size_t index = 0; index < items.size(); ++index) {
        KZSprite& item = *items[index];
        // The index is captured because buttons and the pet's games share one order.
        listenForTouches(
            item, TouchFlow::Swallow,
            {[this, &item](Node*, KZTouchEvent*) { return onMenuItemTouchAble(item); },
             [this, &item, index](Node*, KZTouchEvent* event) { onMenuItemTouchEnd(item, index, event->isClick()); }});
    }
    // Needs no null check, since create gives no menu without this button.
    listenForTouches(*m_gameMenu->getCancel(), TouchFlow::Swallow,
                     {[this](Node* button, KZTouchEvent*) { return onMenuCancelTouchAble(*button); },
                      [this](Node* button, KZTouchEvent* event) { onMenuCancelTouchEnd(*button, event->isClick()); }});
}

bool P032::isGameMenuVisible() const {
    return m_gameMenu && m_gameMenu->isVisible();
}

void P032::touchPetSelectGame(PetNode& pet) {
    if (pet.getLastGamePet()) {
        return;
    }
    // Such a pet goes straight to the first game of its list, without the menu.
    if (pet.touchEnterGame()) {
        goToSelectGame(GameData::tagToGameNumber(pet.getGameDataTag(0)), &pet);
    } else if (m_gameMenu) {
        setTouchOn(false);
        m_gameMenu->showByPetNodeWithAction(pet);
        pet.showMenuHideBubble();
        closePopupMenu();
    }
}

bool P032::onMenuItemTouchAble(KZSprite& item) {
    // Asks the menu and not the gate, which is shut while the menu is open.
    if (!m_gameMenu->canTouch()) {
        return false;
    }
    showPressed(item);
    GameMenu::itemTouchAble(item);
    P032Sound::play(UtilSound::m_commmonButton);
    return true;
}

void P032::onMenuItemTouchEnd(KZSprite& item, std::size_t index, bool isClick) {
    PetNode* pet = m_gameMenu->getPetNode();
    // The state is checked again at release, because another button may have closed the menu or
    // chosen a game since the press. With two games, a tap on the button at index 2 is ignored.
    if (isClick && m_gameMenu->canTouch() && pet && index < pet->getGameDataArray().size()) {
        goToSelectGame(GameData::tagToGameNumber(pet->getGameDataTag(index)), pet);
    }
    GameMenu::itemTouchEnd(item);
    showReleased(item);
}

bool P032::onMenuCancelTouchAble(Node& button) {
    if (!m_gameMenu->canTouch()) {
        return false;
    }
    showPressed(button);
    return true;
}

void P032::onMenuCancelTouchEnd(Node& button, bool isClick) {
    if (isClick) {
        // No check of canTouch is needed, as the menu itself ignores this while it is opening or
        // closing.
        m_gameMenu->hideWithAction();
    }
    showReleased(button);
}

} // namespace ravok
