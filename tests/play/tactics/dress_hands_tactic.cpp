/*
 * Dresses the paws by working through a fixed list of errands: open the category, take its items,
 * then leave it for the next. The place in the list and the number of items taken are kept between
 * moves, and move() compares them with the panel now open to choose its next action. A photo being
 * played or a busy scene ends the move before that.
 */
#include "salon/dress/dress_hands.h"

#include "platform/core/strings.h"
#include "play/player.h"
#include "play/tactic.h"
#include "play/tactics/photo_tactic.h"
#include "play/tactics/roll_panel_view.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/skeleton/kz_skeleton_animation.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {
namespace {

struct Errand {
    const char* name;
    const char* slot; ///< Of the right paw, where the last item is dragged to; those before it are tapped.
    int itemCount;
};
constexpr std::array<Errand, 3> kErrands{
    {{"stickers", "nailPic03", 5}, {"bangles", "bangle", 2}, {"tattoos", "tatooCollision", 2}}};

class DressHandsTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        auto& game = dynamic_cast<P023&>(scene);
        if (playPhotoOver(player, scene) || game.isBusy()) {
            return;
        }
        const RollPanel* panel = game.getOpenPanel();
        // Tested first because m_errand is now past the end of kErrands, and takeItem() would
        // index it.
        if (m_errand == kErrands.size()) {
            player.step("dressed");
            player.tapNext(scene);
        } else if (!panel) {
            player.step("categories");
            // Categories are numbered from 1, so errand 0 goes with "type1" here and with
            // "type_01" above the take-off button.
            player.tap(look::named(&game, strFormat("type%zu", m_errand + 1)));
        } else if (panel->getTakeOffButton()->getParent()->getName() == strFormat("type_%02zu", m_errand + 1)) {
            takeItem(player, game, *panel);
        } else if (player.choose(2) == 0) {
            // The open panel is not this errand's, as happens right after m_errand moves on. The
            // next category is tapped once no panel is open.
            player.tap(panel->getTakeOffButton());
        } else {
            player.tap(scene.getVisibleOrigin() + Vec2{40.f, 200.f});
        }
    }

private:
    void takeItem(Player& player, const P023& game, const RollPanel& panel) {
        const Errand& errand = kErrands[m_errand];
        player.step(errand.name);
        if (player.choose(3) == 0) {
            const Vec2 middle = panel.getBar()->getTouchRectInWorld().centre();
            player.drag(middle - Vec2{0.f, 80.f}, middle + Vec2{0.f, 80.f});
            player.wait(0.6f);
        }
        // With no icon in sight nothing is counted, and a later move tries again.
        const Node* icon = player.choose(iconsInSight(panel));
        if (!icon) {
            return;
        }
        // Counts before comparing: of 5 stickers, the first four give 1 to 4 and are tapped, and
        // the fifth is dragged.
        if (++m_taken < errand.itemCount) {
            player.tap(look::position(icon));
        } else {
            player.press(look::position(icon));
            // First 200 units to the left, out of the bar, then on to the slot.
            player.moveTo(player.finger() - Vec2{200.f, 0.f});
            player.shot(strFormat("%s dragged", errand.name));
            player.moveTo(game.getPaws()[1]->getSlotWorldPosition(errand.slot));
            player.release();
            m_taken = 0;
            ++m_errand;
        }
        player.wait(0.7f);
    }

    std::size_t m_errand = 0;
    // Counts within the current errand and goes back to 0 when m_errand moves on.
    int m_taken = 0;
};

const TacticFor<DressHandsTactic> s_tactic(GameNumber::DressHands);

} // namespace
} // namespace ravok
