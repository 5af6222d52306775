#include "play/journeys.h"

#include "platform/files/file_system.h"
#include "play/player.h"
#include "shell/scene/p_base.h"
#include "shell/state/game_util.h"

namespace ravok {
namespace {

int savedPoints() {
    int points = 0;
    GameUtil::getInstance()->getXmlInt("P032Main_Decorate_Integral", points);
    return points;
}

} // namespace

void playScene(Player& player, GameNumber scene) {
    const WeakPtr<PBase> opened = &player.open(scene);
    player.playUntil([&] { return look::scene() != opened || player.hasSeenStep("finish"); });
}

void playRoad(Player& player, GameNumber game) {
    player.open(game);
    const bool takesPhoto = game < GameNumber::DressingTable;
    player.playUntil([&] {
        return savedPoints() == 1 &&
               (!takesPhoto || FileSystem::instance().exists(player.game().dataDir() + "Photo/InBar001.png"));
    });
}

} // namespace ravok
