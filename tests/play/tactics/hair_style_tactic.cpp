/*
 * Plays the hair game: cutting with scissors or clipper, then styling, then colouring, told apart
 * by which tool takes touches or which item bar has icons. Cutting is one long rub, while styles
 * and colours can be tried several times before Next is pressed. The number of sprays is the one
 * thing kept between moves, and it sets both the width of a spray and when colouring may end.
 */
#include "games/head/hair_style/cutting_steps.h"
#include "games/head/hair_style/hair_style_game.h"

#include "framework/pet/pet.h"
#include "play/tactic.h"
#include "play/tactics/item_bar_moves.h"

namespace ravok {
namespace {

constexpr float kCutRowHeight = 48.f;
constexpr float kSprayRowHeight = 70.f;
/// Round the crown, as large as the hair gets.
constexpr Rect kHairArea{-260.f, -290.f, 520.f, 410.f};

class HairStyleTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P002&>(scene);
        if (look::canTouch(look::named(&game, "scissors"))) {
            cut(player, game, "scissors");
        } else if (look::canTouch(look::named(&game, "clipper"))) {
            cut(player, game, "clipper");
        } else if (!itemBar::icons(game, "hairStyle").empty()) {
            style(player, game);
        } else if (!itemBar::icons(game, "hairColor").empty()) {
            color(player, game);
        }
    }

private:
    static Rect hairArea(P002& game) {
        // With the bone at (360, 700), the area runs from x = 100 to 620 and from y = 410 to 820.
        return {game.getPet()->getBoneWorldPosition("toufa") + kHairArea.origin, kHairArea.size};
    }

    static void cut(Player& player, P002& game, const std::string& name) {
        player.step(name);
        const auto* step = dynamic_cast<CuttingStep*>(game.getCurrentStep());
        Node* tool = look::named(&game, name);
        player.grab(tool);
        player.scrub(hairArea(game), kCutRowHeight, look::named(tool, "shot"), [&] {
            if (step->getHairLeft() < 0.6f) {
                player.shot(name + " half done");
            }
            // Ends the rub once the tool no longer takes touches, even if rows are left.
            return look::canTouch(tool);
        });
    }

    static void style(Player& player, P002& game) {
        player.step("style");
        if (game.nextIsVisible()) {
            player.shot("styled");
        }
        // Next is tried two times in three. If tapNext() reports false, or the draw is 0, play
        // goes on to another style.
        if (game.isRunShowButtonNextAction() || (player.choose(3) != 0 && player.tapNext(game))) {
            return;
        }
        Node* icon = itemBar::chooseIcon(player, game, "hairStyle");
        if (player.choose(2) == 0) {
            player.tap(icon);
        } else if (itemBar::pullOut(player, icon)) {
            player.shot("carrying a tool");
            player.moveTo(game.getPet()->getBoneWorldPosition("toufa"));
            player.release();
        }
        player.wait(1.2f);
        player.shot("styling");
        // Gives Next up to 4 seconds to appear, so that the following move can find it.
        player.waitUntil([&] { return game.nextIsVisible(); }, 4.f);
    }

    void color(Player& player, P002& game) {
        player.step("colour");
        // Both are needed: with fewer than two sprays, a visible Next is left alone and another
        // colour is taken.
        if (m_sprays >= 2 && game.nextIsVisible()) {
            player.shot("coloured");
            player.tapNext(game);
        } else if (itemBar::pullOut(player, itemBar::chooseIcon(player, game, "hairColor"))) {
            // All over first, then only one side.
            Rect area = hairArea(game);
            // Raised before dividing, and only once a colour has been pulled out. The first spray
            // covers 520 units, the second 260; the origin stays, so that is the left half.
            area.size.width /= static_cast<float>(++m_sprays);
            const Node* nozzle = look::named(&game, "colorTool/color");
            player.carryTo(nozzle, game.getPet()->getBoneWorldPosition("toufa"));
            player.shot("spraying");
            player.scrub(area, kSprayRowHeight, nozzle);
            player.release();
            player.wait(0.5f);
            // The half second before this matters: if the action had not begun yet, the condition
            // would be met at once. The wait gives up after 3 seconds.
            player.waitUntil([&] { return !game.isRunShowButtonNextAction(); }, 3.f);
        }
    }

    int m_sprays = 0;
};

const TacticFor<HairStyleTactic> s_tactic(GameNumber::HairStyle);

} // namespace
} // namespace ravok
