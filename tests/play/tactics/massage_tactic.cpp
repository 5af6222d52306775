/*
 * Plays whichever massage step is current: combing tufts, laying and lifting stones, or rubbing.
 * The step's type selects the gesture, and the step's own nodes tell what can be touched, so
 * nothing is remembered between moves. Each gesture that presses or grabs also releases before it
 * returns, which leaves the next move with a free finger.
 */
#include "games/body/common/body_game.h"
#include "games/body/massage/comb_game.h"
#include "games/body/massage/hand_game.h"
#include "games/body/massage/stone_game.h"
#include "play/player.h"
#include "play/tactic.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {
namespace {

class MassageTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        StepsNode* game = dynamic_cast<BodyGame&>(scene).getCurrentStep();
        // Between steps there may be no current step, or one that has finished but is still in
        // place. Both are left alone.
        if (!game || game->getStepFinish()) {
            return;
        }
        if (auto* comb = dynamic_cast<Game01_08*>(game)) {
            combTuft(player, *comb);
        } else if (auto* stones = dynamic_cast<Game02_08*>(game)) {
            moveStone(player, *stones);
        } else {
            // This cast is to a reference, so a step of any fourth type throws std::bad_cast
            // instead of being passed over.
            rub(player, dynamic_cast<Game03_08&>(*game), scene.getVisibleRect().centre());
        }
    }

private:
    static void combTuft(Player& player, const Game01_08& game) {
        Node* comb = game.getTool().node();
        if (!look::canTouch(comb)) {
            return;
        }
        player.step("comb");
        std::vector<Node*> tufts;
        for (const Game01_08::Target& target : game.getTargets()) {
            tufts.push_back(target.tuft);
        }
        // The choice is made once, before the comb is grabbed, so that all strokes work on the
        // same tuft until it disappears.
        const Node* tuft = player.choose(look::visible(tufts));
        player.grab(comb);
        for (int stroke = 0; stroke < 20 && tuft->isVisible(); ++stroke) {
            // The comb's collision node, not the finger, is brought to the tuft. Even strokes end
            // 40 points to the right of it and odd ones 40 to the left, so the comb passes over
            // the tuft from the second stroke on.
            player.carryTo(look::named(comb, "conllision"),
                           look::position(tuft) + Vec2{stroke % 2 == 0 ? 40.f : -40.f, 0.f}, 400.f);
            if (stroke == 3) {
                player.shot("combing");
            }
        }
        player.release();
    }

    static void moveStone(Player& player, const Game02_08& game) {
        const auto& targets = game.getTargets();
        const Game02_08::Target& target = targets[player.choose(static_cast<int>(targets.size()))];
        // A holder that can be touched still has its stone to give. Otherwise a touchable place
        // means a stone to lift, and failing both, the only thing left to do is to picture the red
        // mark once it has grown past 0.6.
        if (look::canTouch(target.holder.node())) {
            player.step("lay stones");
            player.grab(target.holder.node());
            player.carryTo(target.stone, look::position(target.place));
            player.release();
            player.wait(0.8f);
            player.shot("stone laid");
        } else if (look::canTouch(target.place)) {
            player.step("lift stones");
            player.tap(target.place);
        } else if (target.redMark->isVisible() && target.redMark->getScaleX() > 0.6f) {
            player.shot("warming");
        }
    }

    static void rub(Player& player, const Game03_08& game, Vec2 centre) {
        constexpr float kBriskSpeed = 1200.f;
        if (!look::canTouch(game.getTouchArea())) {
            return;
        }
        const std::string name = game.isRubbedAcross() ? "rub across" : "rub up and down";
        // The long side of the reach follows the direction that the game asks for. The short side
        // of 20 points tilts the stroke a little.
        const Vec2 reach = game.isRubbedAcross() ? Vec2{200.f, 20.f} : Vec2{20.f, 200.f};
        player.wait(0.8f);
        player.step(name);
        player.press(centre);
        // Makes 4 to 6 strokes there and back, since the choice adds 0, 1 or 2.
        for (int stroke = 4 + player.choose(3); stroke > 0; --stroke) {
            player.moveTo(centre + reach, kBriskSpeed);
            player.moveTo(centre - reach, kBriskSpeed);
        }
        player.shot(name + " half done");
        player.release();
    }
};

const TacticFor<MassageTactic> s_tactic(GameNumber::Massage);

} // namespace
} // namespace ravok
