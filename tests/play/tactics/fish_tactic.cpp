/*
 * Plays the fish game by drawing a line from a fish to the germ place of the same kind. A popup
 * button that takes touches is dealt with first and ends the move. Otherwise the fish are gone
 * through in order: visible ones that are eating get a picture, and the first one ready to be led
 * is guided.
 */
#include "games/body/fish/fish_scene.h"

#include "platform/core/strings.h"
#include "play/player.h"
#include "play/tactic.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

/// A fish is not chased until it is this far into the picture.
constexpr float kEdgeMargin = 90.f;
constexpr float kDetour = 120.f;

class FishTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P013&>(scene);
        if (Node* button = look::named(&game, "popup/button"); look::canTouch(button)) {
            player.wait(0.9f);
            player.step("teaching");
            player.tap(button);
            return;
        }
        for (const P013::Fish& fish : game.getFish()) {
            if (fish.state == P013::FishState::Eating && fish.node->isVisible()) {
                player.shot("eating");
            } else if (look::canTouch(fish.node) &&
                       game.getVisibleRect().grown(-kEdgeMargin).contains(look::position(fish.node))) {
                // Leaves the loop after one fish, so the list is not read on after the finger has
                // moved and the scene may have changed it.
                return guide(player, game, fish);
            }
        }
    }

private:
    static void guide(Player& player, const P013& game, const P013::Fish& fish) {
        player.step(strFormat("germs_%zu", game.getGermPlaces().size()));
        // Relies on a germ place of the fish's kind being listed, since the result of the search
        // is used directly.
        const Vec2 germ =
            look::position(std::ranges::find(game.getGermPlaces(), fish.kind, &P013::GermPlace::kind)->node);
        const Vec2 start = look::position(fish.node);
        player.press(start);
        // The draw gives -1, 0 or 1, so the line bends 120 down, runs straight or bends 120 up at
        // its midpoint.
        player.moveTo(start.lerp(germ, 0.5f) + Vec2{0.f, kDetour * static_cast<float>(player.choose(3) - 1)});
        player.shot("drawing");
        player.moveTo(germ);
        player.shot("sent");
    }
};

const TacticFor<FishTactic> s_tactic(GameNumber::Fish);

} // namespace
} // namespace ravok
