/*
 * Plays eye shadow, lashes and lenses, told apart by which item bar has icons. The two painting
 * stages share one handler that builds its node and picture names from a single word, so "eyelash"
 * leads to "eyelashLayer" and "eyelashTool/shot". In either handler a visible Next button is
 * pressed at once, and an item is picked up only without it.
 */
#include "games/head/eyes/eyes_game.h"
#include "games/head/eyes/painting_steps.h"

#include "framework/pet/pet.h"
#include "play/tactic.h"
#include "play/tactics/item_bar_moves.h"

namespace ravok {
namespace {

constexpr float kRowHeight = 28.f;
/// From the middle of an eye, on the screen: all that lashes or eye shadow can cover.
constexpr Rect kLidArea{-150.f, -20.f, 300.f, 180.f};
constexpr std::array kEyeBones{"yanL", "yanR"};

class EyesTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P003&>(scene);
        // Checked before the bars, so that nothing is touched while this holds.
        if (game.isRunShowButtonNextAction()) {
            return;
        }
        if (!itemBar::icons(game, "eyeshadowLayer").empty()) {
            paint(player, game, "eyeshadow");
        } else if (!itemBar::icons(game, "eyelashLayer").empty()) {
            paint(player, game, "eyelash");
        } else if (!itemBar::icons(game, "lenseLayer").empty()) {
            putLensIn(player, game);
        }
    }

private:
    static void paint(Player& player, P003& game, const std::string& name) {
        player.step(name);
        if (game.nextIsVisible()) {
            player.shot(name + " done");
            player.tapNext(game);
            return;
        }
        if (!itemBar::pullOut(player, itemBar::chooseIcon(player, game, name + "Layer"))) {
            return;
        }
        player.wait(1.f);
        player.shot(name + " guide");
        const auto* step = dynamic_cast<EyePaintingStep*>(game.getCurrentStep());
        const Node* tip = look::named(&game, name + "Tool/shot");
        for (const char* eye : kEyeBones) {
            // The lid reaches 20 below the eye bone and 160 above it: a bone at (400, 600) gives x
            // from 250 to 550 and y from 580 to 760.
            const Rect lid{game.getPet()->getBoneWorldPosition(eye) + kLidArea.origin, kLidArea.size};
            player.scrub(lid, kRowHeight, tip, [&] {
                // Compares pointers, not text, which works because eye is copied from kEyeBones
                // itself. On a lid that ends at x = 550, the picture waits for the second eye and
                // a tip beyond 545.
                if (eye == kEyeBones.back() && look::position(tip).x > lid.maxX() - 5.f) {
                    player.shot(name + " half done");
                }
                // Rubbing stops as soon as the style is finished, even part of the way over a lid.
                return !step->isStyleFinished();
            });
        }
        player.release();
        player.wait(0.5f);
    }

    static void putLensIn(Player& player, P003& game) {
        player.step("lenses");
        if (game.nextIsVisible()) {
            player.shot("lenses in");
            player.tapNext(game);
            return;
        }
        Node* icon = itemBar::chooseIcon(player, game, "lenseLayer");
        if (player.choose(2) == 0) {
            player.tap(icon);
        } else if (itemBar::pullOut(player, icon)) {
            player.shot("carrying a lens");
            // Either eye will do, so index 0 or 1 is drawn.
            player.moveTo(game.getPet()->getBoneWorldPosition(kEyeBones[player.choose(2)]));
            player.release();
        }
        player.wait(1.f);
    }
};

const TacticFor<EyesTactic> s_tactic(GameNumber::Eyes);

} // namespace
} // namespace ravok
