/*
 * Plays the manicure scene one move at a time, each move being chosen by the task that the game
 * reports. Cutting and filing read their progress from the nails' done flags, while polishing
 * keeps its own count of painted nails between moves. A move may therefore achieve nothing, and
 * the next one simply starts from the state it finds.
 */
#include "games/body/manicure/manicure_scene.h"

#include "platform/core/strings.h"
#include "play/player.h"
#include "play/tactic.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {
namespace {

constexpr int kColorCount = 6;
constexpr Vec2 kPullOut{0.f, -130.f};
constexpr Size kNailSize{60.f, 90.f};
constexpr float kBrushRowHeight = 11.f;
constexpr float kSnipSeconds = 0.9f;

Vec2 middleOf(const P010::Nail& nail) {
    return nail.paw->getSlotWorldPosition(nail.baseSlot);
}

class ManicureTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P010&>(scene);
        switch (game.getTask()) {
        case P010::Task::Cutting:
            return cut(player, game);
        case P010::Task::Filing:
            return file(player, game);
        case P010::Task::Polishing:
            return polish(player, game);
        case P010::Task::None:
            return;
        }
    }

private:
    static const P010::Nail& anyNail(Player& player, const P010& game) {
        // The choice serves as an index, so it runs from 0 to one less than the number of nails.
        // Finished nails can come up too.
        return game.getNails()[player.choose(static_cast<int>(game.getNails().size()))];
    }

    static void cut(Player& player, P010& game) {
        player.step("cut");
        const Vec2 scissors = look::position(look::named(&game, "tool_scisssor"));
        const P010::Nail& nail = anyNail(player, game);
        // Without a target nail the scissors still have to be carried to one. With a target, one
        // outcome in three taps the middle of a nail and the other two tap the scissors.
        if (!game.getTargetNail()) {
            player.drag(scissors, nail.paw->getBoneWorldPosition(nail.cutBone));
        } else {
            player.tap(player.choose(3) == 0 ? middleOf(nail) : scissors);
        }
        player.wait(kSnipSeconds);
        if (std::ranges::count(game.getNails(), true, &P010::Nail::done) == 3) {
            player.shot("cutting");
        }
    }

    static void file(Player& player, P010& game) {
        player.step("file");
        const auto rough = std::ranges::find(game.getNails(), false, &P010::Nail::done);
        // When no rough nail is left, the last one stands in, so that the reference is valid.
        const P010::Nail& nail = rough == game.getNails().end() ? game.getNails().back() : *rough;
        player.press(middleOf(nail));
        // The first stroke is made even on a finished nail. After that the loop ends as soon as
        // the nail is done, or after 30 strokes.
        for (int stroke = 0; stroke < 30 && (stroke == 0 || !nail.done); ++stroke) {
            player.moveTo(middleOf(nail) + Vec2{stroke % 2 ? 30.f : -30.f, 30.f}, 400.f);
            if (stroke == 6 && nail.side == PawSide::Right) {
                player.shot("filing");
            }
        }
    }

    void polish(Player& player, P010& game) {
        player.step("polish");
        // This check also keeps the index below in range.
        if (m_paintedCount == game.getNails().size()) {
            player.step("polished");
            player.tapNext(game);
            return;
        }
        Node* cap = look::named(&game, strFormat("kind_%02d/brush_cap", 1 + player.choose(kColorCount)));
        if (!player.grab(cap)) {
            return;
        }
        player.moveTo(player.finger() + kPullOut);
        player.wait(0.2f);
        // The count goes up once the cap is in hand, so a failed grab leaves the same nail for the
        // next move. With a count of 2, nail 2 is painted and the count becomes 3, which takes the
        // picture before the brush is released.
        const Vec2 nail = middleOf(game.getNails()[m_paintedCount++]);
        player.scrub(Rect::centredOn(nail, kNailSize), kBrushRowHeight, look::named(cap, "drawNode"));
        if (m_paintedCount == 3) {
            player.shot("polishing");
        }
        player.release();
        player.wait(0.2f);
    }

    std::size_t m_paintedCount = 0;
};

const TacticFor<ManicureTactic> s_tactic(GameNumber::Manicure);

} // namespace
} // namespace ravok
