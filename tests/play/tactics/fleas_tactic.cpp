/*
 * Plays two steps of the flea game: brushing goes to the shared rubbing helper, and hunting taps
 * one flea per move. With another step or none, both casts give null and the move does nothing.
 * The fleas are gathered anew at each move, as nothing is kept in between.
 */
#include "games/body/common/body_game.h"
#include "games/body/fleas/brush_game.h"
#include "games/body/fleas/catch_game.h"
#include "games/body/fleas/lice.h"
#include "play/player.h"
#include "play/tactic.h"
#include "play/tactics/erasing.h"

namespace ravok {
namespace {

class FleasTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        StepsNode* game = dynamic_cast<BodyGame&>(scene).getCurrentStep();
        if (auto* brush = dynamic_cast<Game01_07*>(game)) {
            rubCoatOff(player, *brush, "brush");
        } else if (auto* hunt = dynamic_cast<Game02_07*>(game)) {
            catchFlea(player, *hunt, scene);
        }
    }

private:
    static void catchFlea(Player& player, const Game02_07& game, PBase& scene) {
        // A child is slow enough for a few to be about at once, and for some to get away.
        player.wait(0.5f * static_cast<float>(1 + player.choose(3)));
        // Filled after the wait of 0.5, 1 or 1.5 seconds, so it holds the fleas that take touches
        // now, not those from before.
        std::vector<Node*> fleas;
        for (Lice* flea : look::all<Lice>(&scene)) {
            if (flea->canTouch() && look::canTouch(flea)) {
                fleas.push_back(flea);
            }
        }
        if (fleas.empty()) {
            return;
        }
        // Worked out before the tap, so the step name and the picture go by the same count. The
        // division drops the remainder: half of 15 would be 7.
        const bool isLate = game.getNeedHitLiceNumber() <= Game02_07::kHitsNeeded / 2;
        player.step(game.isTeaching() ? "lesson" : isLate ? "last fleas" : "fleas");
        player.tap(player.choose(fleas));
        if (isLate) {
            player.wait(0.15f);
            player.shot("flea caught");
        }
    }
};

const TacticFor<FleasTactic> s_tactic(GameNumber::Fleas);

} // namespace
} // namespace ravok
