/*
 * Plays the wallpapering room with one gesture per move, picked from a table by the scene's step
 * tag, from vacuuming to cutting the paper. Six of the seven gestures get their node from
 * offered(), which gives null until that node takes touches, and the seventh waits for icons in
 * the item bar. The scene alone decides when the next step begins, as the class keeps no state.
 */
#include "games/body/clean_room/clean_room_scene.h"

#include "play/player.h"
#include "play/tactic.h"
#include "play/tactics/item_bar_moves.h"

namespace ravok {
namespace {

constexpr float kSuckSeconds = 1.2f;
constexpr float kBrushRowHeight = 70.f;

class CleanRoomTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        using Move = void (*)(Player&, P015&);
        // In tag order, counted from 1: tag 1 runs vacuum and tag 7 runs cut, while 0 or less
        // plays nothing. Tags have to stay within the table, so a new step needs its entry at the
        // matching place.
        constexpr Move kMoves[] = {vacuum, peel, glue, choose, unroll, fetchKnife, cut};
        auto& game = dynamic_cast<P015&>(scene);
        if (const int step = game.getCurrentStepTag(); step > 0) {
            kMoves[step - 1](player, game);
        }
    }

private:
    /// The node, once it takes touches; that begins the named step.
    static Node* offered(Player& player, P015& game, std::string_view path, const std::string& step) {
        Node* node = look::named(&game, path);
        if (!look::canTouch(node)) {
            return nullptr;
        }
        player.step(step);
        return node;
    }

    static void vacuum(Player& player, P015& game) {
        // The heap is picked before offered() is called, so with no heap in sight the step is not
        // begun and the cleaner is left where it is.
        const Node* heap = player.choose(look::visible(look::withPrefix(&game, "pos_")));
        if (heap && player.grab(offered(player, game, "cleanerLayer", "vacuum"))) {
            // Read after the grab, so that any shift from picking the cleaner up is counted. With
            // the nozzle at (500, 300) and a heap at (420, 180), the finger moves by (-80, -120)
            // and the nozzle goes along with it.
            const Vec2 nozzle = look::bounds(look::named(&game, "cleanerLayer/collision")).centre();
            player.moveTo(player.finger() + look::position(heap) - nozzle);
            player.wait(kSuckSeconds);
            player.shot("vacuuming");
            player.wait(kSuckSeconds);
        }
    }

    static void peel(Player& player, P015& game) {
        if (const Node* wall = offered(player, game, "tapCollision", "peel")) {
            const Vec2 corner = look::position(wall);
            // Either a plain tap or a pull of 60 units to the left and 60 up.
            player.choose(2) ? player.tap(corner) : player.drag(corner, corner + Vec2{-60.f, 60.f});
            player.wait(0.6f);
            player.shot("peeling");
        }
    }

    static void glue(Player& player, P015& game) {
        if (player.grab(offered(player, game, "wallBrush", "glue"))) {
            const Rect wall = look::bounds(look::named(&game, "glue")).grown(-25.f);
            const Node* bristles = look::named(&game, "wallBrush/shot");
            // Asks about the parent of the bristles, which is the brush itself: rubbing goes on
            // for as long as the brush takes touches.
            const auto isUnfinished = [bristles] { return look::canTouch(bristles->getParent()); };
            const Rect lowerHalf{wall.origin, {wall.size.width, wall.size.height / 2.f}};
            // The upper half comes first. On a wall 400 high, the lower half is 200 high from the
            // origin, and the upper one is the same rect moved up by 200. The split allows a
            // picture after each half.
            for (const Rect& half : {lowerHalf.moved({0.f, lowerHalf.size.height}), lowerHalf}) {
                player.scrub(half, kBrushRowHeight, bristles, isUnfinished);
                player.shot("gluing");
            }
        }
    }

    static void choose(Player& player, P015& game) {
        // An empty bar means that no paper is on offer yet; returning before player.step() keeps
        // the step from beginning too soon.
        if (itemBar::icons(game, "PaperFrame").empty()) {
            return;
        }
        player.step("choose a paper");
        Node* icon = itemBar::chooseIcon(player, game, "PaperFrame");
        if (player.choose(2)) {
            player.tap(icon);
        } else if (icon && itemBar::pullOut(player, icon)) {
            player.shot("carrying");
            player.moveTo(look::bounds(look::named(&game, "paper")).centre());
        }
    }

    static void unroll(Player& player, P015& game) {
        if (player.grab(offered(player, game, "roll", "unroll"))) {
            player.moveTo(game.getVisibleRect().centre());
            player.shot("unrolling");
            // Straight down to y = 0, keeping the finger's x.
            player.moveTo({player.finger().x, 0.f});
        }
    }

    static void fetchKnife(Player& player, P015& game) {
        if (player.grab(offered(player, game, "knifeLayer", "fetch the knife"))) {
            player.moveTo(look::position(look::named(&game, "line")));
        }
    }

    static void cut(Player& player, P015& game) {
        // Here offered() serves just as a gate, since the press goes to the knife's "tool" child.
        // The same layer is used in fetchKnife(), so the step tag is what tells the two gestures
        // apart.
        if (offered(player, game, "knifeLayer", "cut")) {
            player.press(look::bounds(look::named(&game, "knifeLayer/tool")).centre());
            player.moveTo(player.finger() + Vec2{300.f, 0.f});
            player.shot("cutting");
            // The second half of a cut of 600 units, parted from the first by the picture.
            player.moveTo(player.finger() + Vec2{300.f, 0.f});
            player.wait(1.f);
            player.shot("papered");
        }
    }
};

const TacticFor<CleanRoomTactic> s_tactic(GameNumber::CleanRoom);

} // namespace
} // namespace ravok
