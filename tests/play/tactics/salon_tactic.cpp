#include "play/player.h"
#include "play/salon_view.h"
#include "play/tactic.h"
#include "salon/main/area_manager.h"
#include "salon/main/game_bubble.h"
#include "salon/main/game_layer.h"
#include "salon/main/game_menu.h"
#include "salon/main/pet_node.h"
#include "salon/main/pet_node_manager.h"
#include "salon/state/game_manager.h"
#include "shell/config/content_tables.h"
#include "shell/dialogs/rn_modal_dialog.h"
#include "shell/dialogs/rn_snapshot_layer.h"
#include "shell/dialogs/rn_toolbar.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

#include <algorithm>

namespace ravok {
namespace {

constexpr float kHeartInFlightSeconds = 0.7f;
constexpr float kIconInFlightSeconds = 0.2f;
constexpr float kWalkingSeconds = 0.5f;

int workPlaceOf(GameNumber game) {
    return ConfigDataTemplate<MainGameLockGroupTemplate>::Tem(std::to_string(GameData::gameNumberToTag(game)))->areaTag;
}

/// Of the snapshot viewer or the info dialog, when the pop-up menu has opened one over the salon.
Node* findCloseButton(const PBase& scene) {
    if (scene.getSnapshotLayer()->isVisible()) {
        return scene.getSnapshotLayer()->getChildByTag(RNToolbar::kCloseButtonTag);
    }
    return look::named(look::first<RNModalDialog>(scene.getParent()), "close");
}

/// Starts a game that the player has not played yet, and opens the album when there is none left. After that,
/// it plays the first game again.
class SalonTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        const P032& salon = static_cast<P032&>(scene);
        if (!std::exchange(m_hasArrived, true)) {
            chooseWishes(player);
            watchWelcome(player, salon);
        } else if (Node* close = findCloseButton(salon)) {
            player.step("dialog");
            player.tap(close);
        } else if (Node* ok = look::named(&scene, "giftPop/OK"); look::canTouch(ok)) {
            player.step("gift");
            player.tap(ok);
            player.wait(kIconInFlightSeconds);
            player.shot("decorating");
        } else if (salon.getGameMenu()->canTouch()) {
            chooseFromMenu(player, *salon.getGameMenu());
        } else if (salon.getTouchOn()) {
            pursueWishes(player, salon);
        } else if (look::named(&scene, "giftBox")->getScale() > 1.4f) {
            player.shot("gift box");
        }
    }

private:
    void chooseWishes(const Player& player) {
        std::vector<GameNumber> games = knownScenes();
        std::erase_if(games, [](GameNumber game) { return !isCareGame(game) && !isRoomGame(game); });
        std::ranges::copy_if(games, std::back_inserter(m_wishes),
                             [&](GameNumber game) { return !player.hasVisited(game); });
        // Room games are earned by playing care games, if need be the same one again.
        const bool wantsAlbum = m_wishes.empty() && !player.hasVisited(GameNumber::Album);
        if (!wantsAlbum && std::ranges::none_of(m_wishes, isCareGame)) {
            m_wishes.push_back(games.front());
        }
    }

    bool isWished(GameNumber game) const { return std::ranges::count(m_wishes, game) > 0; }

    /// The place in the pet's list of a game that is wished for.
    std::optional<std::size_t> findWish(const PetNode& pet) const {
        const std::vector<GameData>& games = pet.getGameDataArray();
        const auto found = std::ranges::find_if(
            games, [this](const GameData& game) { return isWished(GameData::tagToGameNumber(game.getTag())); });
        return found == games.end() ? std::nullopt : std::optional<std::size_t>(found - games.begin());
    }

    static void watchWelcome(Player& player, const P032& salon) {
        if (!salon.getTouchOn(false) && isCareGame(GameManager::getInstance()->getLastGameNumber())) {
            player.wait(kHeartInFlightSeconds);
            player.shot("welcome");
        }
    }

    void chooseFromMenu(Player& player, const GameMenu& menu) const {
        player.step("menu");
        const std::optional<std::size_t> wish = findWish(*menu.getPetNode());
        player.tap(wish ? menu.getGameSpriteArray()[*wish] : menu.getCancel());
    }

    void pursueWishes(Player& player, const P032& salon) const {
        if (m_wishes.empty()) {
            player.step("album");
            player.tap(salon.getSceneLayout()->getSubNode("albumIcon"));
            return;
        }
        for (const TriggerSprite& item : salon.getTriggerSprites()) {
            if (item.getNow() && isWished(item.getGameNumber())) {
                tapInRoom(player, salon, item.getSprite(), "room item");
                return;
            }
        }

        AreaGame* workPlace = chooseWorkPlace(salon);
        if (!workPlace) {
            player.fail("the salon has no work place for the games still to play");
        }
        PetNode* pet = workPlace->getPetNode();
        if (!pet) {
            callPet(player, salon, *workPlace);
        } else if (pet->atGamePlace() && pet->isEnabled()) {
            // A pet that asks for one game, and not for one that is wished for, is served all the same to free its
            // place.
            Node* bubble = pet->getGameBubble()->getBubbleSkeleton();
            tapInRoom(player, salon, player.choose(2) == 0 ? pet : bubble, "bubble");
        } else if (pet->getMoveStatus() == PetNodeMoveStatus::MoveToGamePlace) {
            player.wait(kWalkingSeconds);
            player.shot("walking to work");
        }
    }

    /// One that has a wished-for game; if possible, one that has its pet already. Null when the salon has none.
    AreaGame* chooseWorkPlace(const P032& salon) const {
        AreaGame* chosen = nullptr;
        for (const GameNumber game : m_wishes) {
            AreaGame* place = isCareGame(game) ? salon.getAreaManager()->getGameArea(workPlaceOf(game)) : nullptr;
            if (place && (!chosen || (place->isUse() && !chosen->isUse()))) {
                chosen = place;
            }
        }
        return chosen;
    }

    /// The first customer of all is let in and tapped, and goes where it likes. Later ones are called to the place.
    static void callPet(Player& player, const P032& salon, const AreaGame& workPlace) {
        AreaManager& areas = *salon.getAreaManager();
        const bool isFirstCustomer = GameManager::getInstance()->getLastGameTag() == 0 &&
                                     std::ranges::none_of(areas.getGameAreas(), &AreaUtil::isUse);
        const AreaDoor& door = *areas.getDoorArea();
        if (!isFirstCustomer) {
            tapInRoom(player, salon, workPlace.getTapLayer(), "work place");
        } else if (PetNode* seated = salon.getPetNodeManager()->getAtWaitPlacePet()) {
            tapInRoom(player, salon, seated, "seated");
        } else if (door.isUse() && door.getPetNode()->atDoorPlace() &&
                   door.getStatus() == AreaDoor::DoorStatus::Closed) {
            tapInRoom(player, salon, door.getDoorSkeleton(), "door");
        } else if (door.isOpen()) {
            player.wait(kWalkingSeconds);
            player.shot("coming in");
        }
    }

    static void tapInRoom(Player& player, const P032& salon, Node* node, const std::string& step) {
        if (bringIntoView(player, salon, node)) {
            player.step(step);
            player.tap(node);
        }
    }

    bool m_hasArrived = false;
    std::vector<GameNumber> m_wishes;
};

const TacticFor<SalonTactic> s_tactic(GameNumber::MainSalon);

} // namespace
} // namespace ravok
