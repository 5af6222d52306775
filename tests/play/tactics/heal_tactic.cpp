/*
 * Plays the wound scene in four stages: thorns out, salve on, band-aids on, band-aids off. The
 * first three last as long as the scene lists wounds for them, and peeling is what remains when
 * those lists are empty. The wound or band-aid is drawn at random at each move. The class keeps no
 * state, so a try that failed is simply made again while the wound stays listed.
 */
#include "games/body/heal/heal_scene.h"

#include "play/player.h"
#include "play/tactic.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr Vec2 kHalfPull{16.f, 50.f};
constexpr float kThreeLayersSeconds = 1.6f;
/// A child would not go for a band-aid of which less shows.
constexpr float kSmallestItemHeight = 70.f;

// Needs a list with at least one wound, which move() makes sure of before it calls a handler. The
// reference is to the wound itself, not to the list's entry.
const P012::Wound& anyOf(Player& player, const P012::Wounds& wounds) {
    return *wounds[player.choose(static_cast<int>(wounds.size()))];
}

class HealTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P012&>(scene);
        if (!game.getThornWounds().empty()) {
            pullThorn(player, game);
        } else if (!game.getSalveWounds().empty()) {
            rubSalve(player, game);
        } else if (!game.getUncoveredWounds().empty()) {
            stickBandAid(player, game);
        } else {
            peelBandAid(player, game);
        }
    }

private:
    static void pullThorn(Player& player, P012& game) {
        // Taken before the pull, to be compared after the release: a smaller number then shows
        // that the thorn came out.
        const std::size_t before = game.getThornWounds().size();
        Node* thorn = anyOf(player, game.getThornWounds()).thorn;
        if (!look::canTouch(thorn)) {
            return;
        }
        player.wait(1.f);
        player.step("thorns");
        player.grab(thorn);
        player.moveTo(player.finger() + kHalfPull);
        player.shot("pulling");
        // One time in four the thorn is let go after (16, 50). Otherwise a further (32, 100) makes
        // the pull (48, 150) in all.
        if (player.choose(4) > 0) {
            player.moveTo(player.finger() + kHalfPull * 2.f);
        }
        player.release();
        player.wait(0.6f);
        if (game.getThornWounds().size() < before) {
            player.shot("bucket");
        }
    }

    static void rubSalve(Player& player, P012& game) {
        player.step("salve");
        Node* tube = look::named(&game, "salveLayer");
        const Node* wound = anyOf(player, game.getSalveWounds()).sprite;
        if (!player.grab(tube)) {
            return;
        }
        // It is the tube's "shot" node that has to reach the wound, not the finger.
        player.carryTo(look::named(tube, "shot"), look::position(wound));
        player.wait(kThreeLayersSeconds);
        // Counted after the rubbing time, so the picture belongs to the moment when two wounds are
        // still listed.
        if (game.getSalveWounds().size() == 2) {
            player.shot("salving");
        }
        player.release();
        player.wait(0.3f);
    }

    static void stickBandAid(Player& player, P012& game) {
        std::vector<Node*> items = look::withPrefix(look::named(&game, "bar"), "item");
        // Done before the draw, so that a band-aid with too little showing cannot be picked; one
        // of exactly 70 stays. If none is left, the draw gives null and the move ends.
        std::erase_if(items, [](Node* item) { return look::touchArea(item).size.height < kSmallestItemHeight; });
        Node* item = player.choose(items);
        if (!item) {
            return;
        }
        player.wait(0.6f);
        player.step("band-aids");
        const Node* wound = anyOf(player, game.getUncoveredWounds()).sprite;
        if (player.choose(2) == 0) {
            player.tap(item);
        } else if (player.grab(item)) {
            player.moveTo(player.finger() - Vec2{200.f, 0.f});
            player.shot("carrying");
            // With "offset" at (340, 430) and "icon" at (300, 400), the grip is (40, 30), so a
            // wound at (500, 200) sends the finger to (540, 230).
            const Vec2 grip = look::position(look::named(item, "offset")) - look::position(look::named(item, "icon"));
            player.moveTo(look::position(wound) + grip);
            player.release();
        }
    }

    static void peelBandAid(Player& player, P012& game) {
        const std::vector<Node*> ready = look::touchable(look::withPrefix(&game, "bandAid"));
        if (ready.empty()) {
            return;
        }
        player.wait(0.15f);
        player.step("peel");
        // Looks the band-aids up again, since those in ready may have stopped taking touches
        // during the wait.
        player.tap(player.choose(look::touchable(look::withPrefix(&game, "bandAid"))));
        player.wait(0.4f);
    }
};

const TacticFor<HealTactic> s_tactic(GameNumber::Heal);

} // namespace
} // namespace ravok
