#pragma once

#include "play/play_test.h"
#include "play/salon_view.h"
#include "salon/main/area_manager.h"
#include "salon/main/decorate_manager.h"
#include "salon/main/game_layer.h"
#include "salon/main/pet_node.h"
#include "salon/main/pet_node_manager.h"
#include "salon/state/game_manager.h"

namespace ravok {

/// The fixture for tests of the main salon. The salon is built anew at every visit, so nothing of it is kept here.
class SalonTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    static P032& salon() { return *look::salon(); }
    static GameLayer& room() { return *salon().getGameLayer(); }
    static float scrollX() { return room().getScroll()->getPositionX(); }
    static const std::vector<PetNode*>& pets() { return salon().getPetNodeManager()->getPets(); }
    static AreaGame& workPlace(int tag) { return *salon().getAreaManager()->getGameArea(tag); }
    static DecorateManager& decorations() { return *salon().getDecorateManager(); }
    static Node* node(std::string_view path) { return look::named(&salon(), path); }

    /// Comes in from a game, or from nowhere, and stops before the welcome. Missing assets are not minded.
    void comeBackFrom(GameNumber game) {
        GameManager::getInstance()->setLastPlayGameTag(GameData::gameNumberToTag(game));
        ASSERT_NE(player.game().openScene(GameNumber::MainSalon), nullptr);
    }
    /// Opens the salon and waits until its first glide is over.
    void enter() {
        comeBackFrom(GameNumber::None);
        player.wait(3.5f);
    }
    /// Sits through the welcome, accepting any gift.
    [[nodiscard]] bool salonOpens() {
        const auto canAccept = [] { return look::canTouch(node("giftPop/OK")); };
        if (player.waitUntil([&] { return look::salonIsOpen() || canAccept(); }, 15.f) && canAccept()) {
            player.tap(node("giftPop/OK"));
        }
        return player.waitUntil(look::salonIsOpen, 5.f);
    }
    void scrollTo(Node* target) {
        while (!bringIntoView(player, salon(), target)) {
        }
    }
    /// Taps the empty work place and waits until its pet asks for a game.
    PetNode* callPetTo(int tag) {
        scrollTo(workPlace(tag).getTapLayer());
        player.tap(workPlace(tag).getTapLayer());
        const bool asks = player.waitUntil([&] { return look::canTouch(workPlace(tag).getPetNode()); }, 15.f);
        return asks ? workPlace(tag).getPetNode() : nullptr;
    }
};

} // namespace ravok
