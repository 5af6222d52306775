/*
 * Plays the bath by finding which step is current and making the gesture that step needs: rubbing,
 * rinsing, drying or going over a coat with the shared helper. With no step, or one that reports
 * itself finished, the move does nothing. The gestures also wait for their tool or area to take
 * touches, so an early call is harmless and a later one tries again. Nothing is remembered between
 * moves.
 */
#include "games/body/bath/blower_game.h"
#include "games/body/bath/clipper_game.h"
#include "games/body/bath/foam_game.h"
#include "games/body/bath/shower_game.h"
#include "games/body/common/body_game.h"
#include "play/player.h"
#include "play/tactic.h"
#include "play/tactics/erasing.h"

namespace ravok {
namespace {

class BathTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        StepsNode* game = dynamic_cast<BodyGame&>(scene).getCurrentStep();
        if (!game || game->getStepFinish()) {
            return;
        }
        if (auto* foam = dynamic_cast<Game01_06*>(game)) {
            lather(player, *foam, scene.getVisibleRect().centre());
        } else if (auto* shower = dynamic_cast<Game02_06*>(game)) {
            rinse(player, *shower);
        } else if (auto* blower = dynamic_cast<Game03_06*>(game)) {
            dry(player, *blower);
        } else {
            // The cast is to a reference, so a step of some fifth type throws std::bad_cast here
            // instead of being passed over.
            rubCoatOff(player, dynamic_cast<Game04_06&>(*game), "clipper");
        }
    }

private:
    static void lather(Player& player, const Game01_06& game, Vec2 centre) {
        constexpr float kBriskSpeed = 1200.f;
        if (!look::canTouch(game.getTouchArea())) {
            return;
        }
        player.wait(0.3f);
        player.step("foam");
        // Strokes run from centre + reach to centre - reach: a level rub spans 440 units, the
        // steep one 120 by 400.
        const Vec2 reach = player.choose(2) == 0 ? Vec2{220.f, 0.f} : Vec2{60.f, 200.f};
        player.press(centre);
        for (int stroke = 0; stroke < 4; ++stroke) {
            player.moveTo(centre + reach, kBriskSpeed);
            player.moveTo(centre - reach, kBriskSpeed);
        }
        player.shot("foam half done");
        player.release();
    }

    static void rinse(Player& player, const Game02_06& game) {
        Node* shower = game.getTool().node();
        if (!look::canTouch(shower)) {
            return;
        }
        player.wait(0.8f);
        player.step("shower");
        player.press(look::bounds(look::named(shower, "touch")).centre());
        player.wait(0.15f);
        // Ends after 30 passes even if bubbles are left. The empty test runs before choose(),
        // which needs at least one bubble to pick from.
        for (int pass = 0; pass < 30 && !game.getBubbles().empty(); ++pass) {
            const Vec2 bubble =
                game.getBubbles()[player.choose(static_cast<int>(game.getBubbles().size()))]->getPositionWorld();
            // Measured anew on each pass. With an offset of (-100, 40), a bubble at (300, 500)
            // sends the finger to (400, 460), then 20 up or down by turns.
            const Vec2 jetFromGrip = game.getTool().getCollisionRect().centre() - game.getTool().getGripPoint();
            player.moveTo(bubble - jetFromGrip + Vec2{0.f, pass % 2 == 0 ? 20.f : -20.f});
            player.shot("shower half done");
        }
        player.release();
    }

    static void dry(Player& player, const Game03_06& game) {
        const DraggedTool& blower = game.getTool();
        if (!look::canTouch(blower.node())) {
            return;
        }
        player.step("blower");
        player.grab(blower.node());
        // Moves the finger by the gap between the two centres, so that the collision rect, not the
        // finger, comes to the wet area.
        player.moveTo(player.finger() + game.getWetArea().centre() - blower.getCollisionRect().centre());
        player.wait(1.f);
        player.shot("blower half done");
        player.wait(static_cast<float>(player.choose(3)));
        player.release();
    }
};

const TacticFor<BathTactic> s_tactic(GameNumber::Bath);

} // namespace
} // namespace ravok
