#pragma once

#include "shell/state/game_number.h"

namespace ravok {

class Player;

// Whole journeys through the game, for a player that has just been launched. Each throws `PlayFailure` when it does not
// arrive.

/// Opens one scene and plays it to its finish dialog, or until it leads to another.
void playScene(Player& player, GameNumber scene);
/// The same for the scene on show.
void finishScene(Player& player);

/// Starts a game as the salon would and plays it, its dress-up and its photo, until the salon has gained its point, has
/// filed the photo and takes touches again.
void playRoad(Player& player, GameNumber game);

/// Plays from the splash on whatever the salon offers, until every game that has a tactic has been played, and then
/// visits the album.
void playStory(Player& player);

/// Set-up: starts as many games as it takes for the salon to offer that room game.
void offerRoomGame(GameNumber game);

} // namespace ravok
