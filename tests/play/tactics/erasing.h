#pragma once

#include <string>

#include "games/body/common/erase_step.h"
#include "play/player.h"

namespace ravok {

/// Picks the game's tool up, if it is on offer, and goes once over the picture that it rubs off.
inline void rubCoatOff(Player& player, const EraseStep& game, const std::string& stepName) {
    Node* tool = game.getTool().node();
    if (!look::canTouch(tool)) {
        return;
    }
    player.step(stepName);
    player.grab(tool);
    const auto rowHeight = static_cast<float>(20 + player.choose(12));
    player.scrub(game.getCoatRect(), rowHeight, look::named(tool, "collision"), [&] {
        if (game.getShareLeft() < 0.6f) {
            player.shot(stepName + " half done");
        }
        return look::canTouch(tool);
    });
    player.release();
}

} // namespace ravok
