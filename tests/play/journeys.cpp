/*
 * Drives a player through single scenes, whole games or the full story, and fails when the saved
 * results do not match. The checks compare saved points and filed photos from before and after the
 * play, so the expected numbers have to be read before the player moves on.
 */
#include "play/journeys.h"

#include "platform/core/strings.h"
#include "play/player.h"
#include "play/salon_view.h"
#include "play/tactic.h"
#include "salon/album/photo_helper.h"
#include "salon/main/decorate_manager.h"
#include "salon/state/game_manager.h"
#include "shell/state/game_util.h"

#include <algorithm>
#include <limits>

namespace ravok {
namespace {

// Ends the story with a failure if the salon keeps offering games and never leads to the album.
constexpr int kMostGamesOfAStory = 30;

int savedPoints() {
    int points = 0;
    GameUtil::getInstance()->getXmlInt(DecorateManager::kIntegralKey, points);
    return points;
}

int filedPhotos() {
    PhotoHelper photos;
    return static_cast<int>(
        std::ranges::count_if(*photos.getPhotoArray(PhotoHelper::m_type1), &PhotoHelper::PhotoAttribute::getUsed));
}

/// Plays the game that has been started until the salon takes touches again, and checks what it has earned.
void finishRoad(Player& player, GameNumber game) {
    // Points stop at the top of an int.
    const int points = savedPoints() + (savedPoints() < std::numeric_limits<int>::max() ? 1 : 0);
    // A care game files one photo, and a full album stays at its number of slots.
    const int photos = std::min(filedPhotos() + (isCareGame(game) ? 1 : 0), PhotoHelper::kSlotsPerType);
    player.playUntil(look::salonIsOpen);
    player.shot("back");

    if (savedPoints() != points) {
        player.fail(strFormat("the salon has %d points and not %d", savedPoints(), points));
    }
    // A photo still waiting to be filed is a failure too, even when the count is right.
    if (PhotoHelper::hasNewPhoto() || filedPhotos() != photos) {
        player.fail(strFormat("the album has %d photos and not %d", filedPhotos(), photos));
    }
}

} // namespace

void offerRoomGame(GameNumber game) {
    GameManager& games = *GameManager::getInstance();
    const auto offer = game == GameNumber::DressingTable ? &GameManager::getP14Trigger : &GameManager::getP15Trigger;
    // Each turn records one more play of the hair style game until the trigger makes an offer.
    while ((games.*offer)() == RimGameTriggerRef::kNoOffer) {
        games.playGame(GameData::gameNumberToTag(GameNumber::HairStyle), {}, 1);
    }
    // Clears the last game played, which the loop may have left as the hair style game.
    games.setLastPlayGameTag(0);
}

void playScene(Player& player, GameNumber scene) {
    player.open(scene);
    finishScene(player);
}

void finishScene(Player& player) {
    const WeakPtr<PBase> opened = look::scene();
    // look::scene() is null during a change, so leaving counts as soon as the change begins.
    player.playUntil([&] { return look::scene() != opened || player.hasSeenStep("finish"); });
}

void playRoad(Player& player, GameNumber game) {
    if (isRoomGame(game)) {
        offerRoomGame(game);
    }
    player.open(game);
    finishRoad(player, game);
}

void playStory(Player& player) {
    player.playUntil(look::salonIsOpen);
    for (int played = 0; played < kMostGamesOfAStory; ++played) {
        // The salon is a scene as well, so this waits until the player has gone on from it.
        player.playUntil([] { return look::scene() && !look::salon(); });
        const GameNumber chosen = look::scene()->getGameNumber();
        if (chosen == GameNumber::Album) {
            player.playUntil(look::salonIsOpen);
            return;
        }
        finishRoad(player, chosen);
    }
    player.fail("the salon does not offer every game");
}

} // namespace ravok
