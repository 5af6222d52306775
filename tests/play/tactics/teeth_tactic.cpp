/*
 * Plays the teeth game by looking at what can be touched now, in the order of the game: paste bar,
 * tube, brush, spray bar, spray bottle, next button. The first match gets the move. Pulling an
 * icon out of a bar leaves the finger down on the tool, and the paste and spray gestures carry on
 * from there.
 */
#include "games/head/teeth/teeth_game.h"

#include "play/tactic.h"
#include "play/tactics/item_bar_moves.h"

namespace ravok {
namespace {

constexpr float kSqueezePoints = 130.f;
constexpr float kSqueezeSpeed = 300.f;
constexpr Vec2 kScrubStroke{45.f, 0.f};
constexpr int kStrokesPerGo = 8;

class TeethTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        // While this holds, the move is skipped, so no tool is touched.
        if (scene.isRunShowButtonNextAction()) {
            return;
        }
        // The bars are tested by their icons in sight, so a bar with none showing enough passes
        // the turn to the next branch.
        if (!itemBar::icons(scene, "toothpasteLayer").empty()) {
            choosePaste(player, scene);
        } else if (Node* tube = look::named(&scene, "toothpaste"); look::canTouch(tube)) {
            player.step("squeeze");
            player.grab(tube);
            player.moveTo(player.finger() + Vec2{kSqueezePoints, 0.f}, kSqueezeSpeed);
            // A tube that can still be touched has not been used up by this pull, so another move
            // will squeeze again.
            player.shot(look::canTouch(tube) ? "squeezing" : "squeezed");
        } else if (Node* brush = look::named(&scene, "toothbrush_back"); look::canTouch(brush)) {
            scrub(player, brush);
        } else if (!itemBar::icons(scene, "perfumeLayer").empty()) {
            player.step("choose a spray");
            if (itemBar::pullOut(player, itemBar::chooseIcon(player, scene, "perfumeLayer"))) {
                spray(player, scene);
            }
        } else if (Node* bottle = sprayOnShow(scene); look::canTouch(bottle)) {
            player.step("spray again");
            // The bottle already hangs in the scene, so it has to be pressed here. After a pull
            // from the bar the finger holds it already, and spray relies on one or the other.
            player.press(look::position(bottle));
            player.wait(0.2f);
            spray(player, scene);
        } else if (scene.nextIsVisible()) {
            player.step("dance");
            player.tapNext(scene);
        }
    }

private:
    static Node* sprayOnShow(PBase& scene) {
        const std::vector<Node*> shown = look::visible(look::withPrefix(look::named(&scene, "tools"), "perfume"));
        // Null when no spray is visible, which the caller's touch test has to cope with.
        return shown.empty() ? nullptr : shown.front();
    }

    static void choosePaste(Player& player, PBase& scene) {
        player.step("choose a paste");
        if (itemBar::pullOut(player, itemBar::chooseIcon(player, scene, "toothpasteLayer"))) {
            player.wait(0.2f);
            // Brings the opening of the tube, not the finger, to the bristles' collision node.
            player.carryTo(look::named(&scene, "toothpaste/shot"),
                           look::position(look::named(&scene, "toothbrush_side/collision")));
        }
    }

    static void scrub(Player& player, Node* brush) {
        player.step("brush");
        const Node* stain = player.choose(look::visible(look::withPrefix(brush, "stain")));
        if (!stain) {
            return;
        }
        player.press(look::position(look::named(brush, "offset")));
        player.wait(0.2f);
        // Strokes end in turn 45 points left and right of the stain, starting on the left. The
        // loop stops early when the brush can no longer be touched, which is also what tells below
        // that the brushing is over.
        for (int stroke = 0; stroke < kStrokesPerGo && look::canTouch(brush); ++stroke) {
            player.carryTo(look::named(brush, "shot"),
                           look::position(stain) + kScrubStroke * (stroke % 2 ? 1.f : -1.f));
        }
        player.shot("brushing");
        if (!look::canTouch(brush)) {
            player.wait(1.4f);
            player.shot("clean");
        }
    }

    /// Some children lift the spray after each puff, and some hold it there.
    static void spray(Player& player, PBase& scene) {
        player.wait(0.2f);
        // The bottle is looked up again, since it may have come on show only with the pull from
        // the bar.
        player.carryTo(look::named(sprayOnShow(scene), "collision"),
                       look::position(look::named(&scene, "roleLayer/collision")));
        player.wait(0.2f);
        player.shot("spraying");
        // A choice of 1 holds the spray for 0.7 seconds, and 0 for 2.6.
        player.wait(player.choose(2) ? 0.7f : 2.6f);
    }
};

const TacticFor<TeethTactic> s_tactic(GameNumber::Teeth);

} // namespace
} // namespace ravok
