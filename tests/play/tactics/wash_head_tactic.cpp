/*
 * Washes the pet's head by choosing a gesture from the tools that can be touched: drying with the
 * towel, rinsing with the water jet, or lathering by hand when neither is there. The foam nodes
 * that are visible measure the progress of both lathering and rinsing. All state is read from the
 * game, so each move stands on its own.
 */
#include "games/head/wash_head/wash_head_game.h"

#include "framework/pet/pet.h"
#include "play/player.h"
#include "play/tactic.h"

namespace ravok {
namespace {

/// Foam needs a brisk stroke.
constexpr float kRubSpeed = 1300.f;
constexpr float kRubReach = 160.f;
constexpr int kRubStrokes = 8;
constexpr Size kDabSize{70.f, 30.f};

class WashHeadTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P001&>(scene);
        // Tools are tested from the last step back to the first, so a later tool wins if an
        // earlier one is still about.
        if (look::canTouch(look::named(&game, "towel"))) {
            dry(player, game);
        } else if (look::canTouch(look::named(&game, "waterJet"))) {
            rinse(player, game);
        } else if (game.getCurrentStepTag() == 1) {
            lather(player, game);
        }
    }

private:
    static std::vector<Node*> foam(P001& game) { return look::visible(look::withPrefix(&game, "pos_")); }

    static void lather(Player& player, P001& game) {
        player.step("lather");
        const Vec2 crown = game.getPet()->getBoneWorldPosition("toufa");
        player.press(crown);
        for (int stroke = 0; stroke < kRubStrokes; ++stroke) {
            // Strokes run from side to side across the crown, 320 points from end to end after the
            // first half stroke to the left.
            player.moveTo(crown + Vec2{stroke % 2 ? kRubReach : -kRubReach, 0.f}, kRubSpeed);
            if (foam(game).size() > 7 && look::named(&game, "washHands")->isVisible()) {
                player.shot("lathering");
            }
        }
    }

    static void rinse(Player& player, P001& game) {
        player.step("rinse");
        const Node* spray = look::named(&game, "waterJet/collision");
        player.press(look::bounds(look::named(&game, "waterJet/tool")).centre());
        // The foam is listed again for each turn, because rinsing takes dabs away. Testing for an
        // empty list first means there is a dab to choose, and four turns at most keep the move
        // short.
        for (int turn = 0; turn < 4 && !foam(game).empty(); ++turn) {
            // The jet's collision node is what has to pass over the dab, not the finger that holds
            // the tool.
            player.scrub(Rect::centredOn(look::position(player.choose(foam(game))), kDabSize), 10.f, spray);
            player.shot("rinsing");
        }
    }

    static void dry(Player& player, P001& game) {
        player.step("dry");
        player.grab(look::named(&game, "towel"));
        // Where the arrows point.
        for (const std::string& slot : game.getWetSlots()) {
            // A slot that has faded out is dry already and gets no rubbing.
            if (game.getPet()->getSlotOpacity(slot) > 0) {
                player.scrub(Rect::centredOn(game.getPet()->getSlotWorldPosition(slot), kDabSize), 10.f);
                player.shot("drying");
            }
        }
    }
};

const TacticFor<WashHeadTactic> s_tactic(GameNumber::WashHead);

} // namespace
} // namespace ravok
