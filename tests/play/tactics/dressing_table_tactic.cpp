/*
 * Plays the dressing table by the lists that the scene keeps: loose items are carried home, then
 * blots are rubbed away, then pieces are put on their outlines. A list that still has entries
 * holds play at its stage, so progress shows in the scene and not in this class. When the three
 * are empty, the box is tapped if it takes touches, or else a visible towel is the sign for the
 * last picture.
 */
#include "games/body/dressing_table/dressing_table_scene.h"

#include "play/player.h"
#include "play/tactic.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

constexpr float kSettleSeconds = 1.5f;
constexpr float kThrowSpeed = 9000.f;
constexpr Size kRubSize{90.f, 60.f};

class DressingTableTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P014&>(scene);
        if (!game.getLooseItems().empty()) {
            tidy(player, game);
        } else if (!game.getBlots().empty()) {
            wipe(player, game);
        } else if (!game.getPieces().empty()) {
            sort(player, game);
        } else if (Node* box = look::named(&game, "powderBox/box"); look::canTouch(box)) {
            player.wait(0.5f);
            player.step("open the box");
            player.tap(box);
        } else if (look::named(&game, "towel_01")->isVisible()) {
            player.shot("tidy");
        }
    }

private:
    static void tidy(Player& player, P014& game) {
        // Asked before player.step() names the step, so that the settling time is spent on the
        // first visit only.
        if (!player.hasSeenStep("tidy up")) {
            player.wait(kSettleSeconds);
        }
        player.step("tidy up");
        // A copy, so that the iterator found below stays valid if the scene changes its own list
        // while the finger moves.
        const std::vector<P014::LooseItem> items = game.getLooseItems();
        player.press(look::position(items[player.choose(static_cast<int>(items.size()))].sprite));
        // The finger may have caught another item, which lay on top.
        const auto held = std::ranges::find_if(items, [](const auto& item) { return item.sprite->isTouching(); });
        if (held == items.end()) {
            return;
        }
        // One time in four the item is flung to the top middle and then to a bottom corner. The
        // move ends there, without carrying it home.
        if (player.choose(4) == 0) {
            const Rect screen = game.getVisibleRect();
            player.moveTo({screen.midX(), screen.maxY()}, kThrowSpeed);
            player.moveTo({player.choose(2) ? screen.minX() : screen.maxX(), screen.minY()}, kThrowSpeed);
            return;
        }
        // The 0.4 is measured from home: with home at x = 100 and the finger at 600, this stops at
        // 300, so the picture shows the item on its way.
        player.moveTo(held->getHome().lerp(player.finger(), 0.4f));
        player.shot("carrying");
        player.moveTo(held->getHome());
    }

    static void wipe(Player& player, P014& game) {
        player.step("wipe the mirror");
        const Vec2 blot = look::position(game.getBlots().back());
        if (player.grab(look::named(&game, "rag"))) {
            player.scrub(Rect::centredOn(blot, kRubSize), 10.f);
            // Counted after the rub, so the picture belongs to the point where a single blot is
            // still listed.
            if (game.getBlots().size() == 1) {
                player.shot("wiping");
            }
        }
    }

    static void sort(Player& player, P014& game) {
        player.wait(0.5f);
        player.step("fill the box");
        // Held by value, because the scene's list may change during the drag while the outline is
        // still needed.
        const P014::Piece piece = game.getPieces()[player.choose(static_cast<int>(game.getPieces().size()))];
        if (player.grab(piece.sprite)) {
            // Goes 30 percent of the way: from x = 700 towards an outline at 200, it stops at 550.
            player.moveTo(look::position(piece.outline).lerp(player.finger(), 0.7f));
            if (game.getPieces().size() == 3) {
                player.shot("sorting");
            }
            player.moveTo(look::position(piece.outline));
        }
    }
};

const TacticFor<DressingTableTactic> s_tactic(GameNumber::DressingTable);

} // namespace
} // namespace ravok
