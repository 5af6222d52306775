/*
 * Plays the mud scene by the task that the game reports: stirring the bowl, brushing mud onto the
 * paws, then cracking the dried shells. The game can change its task or drop a paw's nodes in the
 * middle of a gesture. The methods therefore hold references to the game's own data and look at it
 * again after each movement.
 */
#include "games/body/mud/mud_scene.h"

#include "play/player.h"
#include "play/tactic.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr int kStepsPerCircle = 16;
constexpr float kStirRadius = 130.f;
constexpr float kBrushRowHeight = 55.f;

class MudTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P011&>(scene);
        switch (game.getTask()) {
        case P011::Task::Stirring:
            return stir(player, game);
        case P011::Task::Brushing:
            return brush(player, game);
        case P011::Task::Cracking:
            return crack(player, game);
        case P011::Task::None:
            return;
        }
    }

private:
    static void stir(Player& player, P011& game) {
        player.step("stir");
        const Vec2 centre = look::position(look::named(&game, "bowlLayer/Layer"));
        const Vec2 stick = look::position(look::named(&game, "bowlLayer/Layer/stick"));
        // One step is a sixteenth of a circle, 22.5 degrees, and the sign sets the direction for
        // the whole stir.
        const float turn = (player.choose(2) == 0 ? 2.f : -2.f) * kPi / kStepsPerCircle;
        // The circle starts on the line from the centre through the stick, but at the fixed
        // radius, wherever the stick happens to be.
        const Vec2 start = centre + (stick - centre).normalized() * kStirRadius;
        player.press(stick);
        // Sixteen steps make a circle, so this stirs at most 64 steps or four circles. Each point
        // is turned from the start and not from the last point, so rounding does not add up.
        for (int step = 1; step <= 4 * kStepsPerCircle && game.getTask() == P011::Task::Stirring; ++step) {
            player.moveTo(start.rotated(turn * static_cast<float>(step), centre));
            if (game.getHalfTurns() == 14) {
                player.shot("stirring");
            }
        }
        if (game.getTask() != P011::Task::Stirring) {
            player.wait(1.f);
            player.shot("stirred");
        }
    }

    static void brush(Player& player, P011& game) {
        player.step("brush");
        const P011::Paw& paw = game.getPaws()[player.choose(2)];
        Node* brush = look::named(&game, "brush");
        // A paw without a mud layer has nothing to brush. The test comes first so that the brush
        // is not picked up in vain.
        if (!paw.mudLayer || !player.grab(brush)) {
            return;
        }
        // The area is measured once, before the scrub, because the layer may go away during it.
        // The callback returns false from then on.
        player.scrub(look::bounds(paw.mudLayer), kBrushRowHeight, look::named(brush, "shot"), [&] {
            if (paw.spotsShown > 24) {
                player.shot("brushing");
            }
            return paw.mudLayer != nullptr;
        });
        player.release();
        player.wait(1.6f);
        if (game.getTask() == P011::Task::None) {
            player.shot("drying");
        }
    }

    static void crack(Player& player, P011& game) {
        player.step("crack");
        const P011::Paw& paw = game.getPaws()[player.choose(2)];
        if (!player.tap(paw.shell)) {
            return;
        }
        player.wait(0.3f);
        // The paw is a reference, so these are the taps and the shell as they stand after the tap
        // and the wait.
        if (paw.taps == 11) {
            player.shot("cracked");
        } else if (!paw.shell) {
            player.shot("breaking");
        }
    }
};

const TacticFor<MudTactic> s_tactic(GameNumber::Mud);

} // namespace
} // namespace ravok
