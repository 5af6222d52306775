#pragma once

#include "shell/state/game_number.h"

namespace ravok {

class Player;

/// Plays a scene like a three-year-old with both hands, for that much game time, and throws `PlayFailure` when the game
/// does not survive it.
///
/// The time is spent in visits. Each opens the scene and alternates a little ordinary play, to get into the later
/// steps, with mashing: up to five fingers, the back key, pauses and long frames. Then the monkey lets go, and ordinary
/// play must finish the game it is in or, outside a game, reach the salon and start one.
void playMonkey(Player& player, GameNumber scene, double minutes);

} // namespace ravok
