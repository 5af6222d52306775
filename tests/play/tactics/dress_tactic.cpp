/*
 * Plays both the head and the body dressing scenes with one class. At each move it looks for the
 * first open cell and the first cell still short of items, and those two results decide whether to
 * open, take, leave or finish. Counts are kept under the cell's name, so two cells with the same
 * name would share one count.
 */
#include "play/player.h"
#include "play/tactic.h"
#include "play/tactics/photo_tactic.h"
#include "play/tactics/roll_panel_view.h"
#include "salon/dress/base_cell.h"
#include "salon/dress/ornament_cell.h"
#include "shell/scene/p_base.h"
#include "toolkit/scroll/kz_scroll_layer.h"

namespace ravok {
namespace {

/// Opens each category in turn, takes two things from it, and presses Next.
class DressTactic : public Tactic {
public:
    void move(Player& player, PBase& scene) override {
        if (playPhotoOver(player, scene)) {
            return;
        }
        const std::vector<BaseCell*> cells = look::all<BaseCell>(&scene);
        const auto open = std::ranges::find_if(cells, &BaseCell::getIsOn);
        const auto wanted = std::ranges::find_if(cells, [this](BaseCell* cell) { return wantsMoreFrom(*cell); });
        if (open == cells.end() && wanted != cells.end()) {
            if (look::canTouch((*wanted)->getSwitchButton())) {
                player.step("categories");
                player.tap((*wanted)->getSwitchButton());
            }
        } else if (open == cells.end()) {
            player.step("dressed");
            player.tapNext(scene);
        } else if (!look::canTouch((*open)->getPanel().getTakeOffButton())) {
            // A panel is open but its take-off button takes no touches yet. The branches below
            // work on that panel, so this move is given up.
            return;
        } else if (wantsMoreFrom(**open)) {
            player.step((*open)->getName());
            takeItem(player, **open);
        } else if (wanted == cells.end() && player.choose(2) == 0) {
            // With every count full, Next is pressed half of the time while the panel is still
            // open; otherwise the panel is dealt with first.
            player.step("dressed");
            player.tapNext(scene);
        } else if (player.choose(2) == 0) {
            player.tap((*open)->getPanel().getTakeOffButton());
        } else {
            player.tap(scene.getVisibleOrigin() + Vec2{40.f, 200.f});
        }
    }

private:
    static constexpr int kItemsPerCategory = 2;

    // Looking up an unknown name adds it with 0, so a new category wants items at once. That
    // insertion is why the method is not const.
    bool wantsMoreFrom(const BaseCell& cell) { return m_taken[cell.getName()] < kItemsPerCategory; }

    void takeItem(Player& player, const BaseCell& cell) {
        const KZScrollLayer* bar = cell.getPanel().getBar();
        // Returns before anything is counted, so the item is still due at the next move.
        if (bar->isScrollPaused()) {
            return;
        }
        const Rect window = bar->getTouchRectInWorld();
        if (player.choose(3) == 0) {
            // A scroll of 260 units takes up the whole move, and the icons in sight are looked up
            // afresh at the next one.
            player.drag(window.centre() - Vec2{0.f, 130.f}, window.centre() + Vec2{0.f, 130.f});
            return;
        }
        const Vec2 icon = look::position(player.choose(iconsInSight(cell.getPanel())));
        // Compares the old count, then raises it: the first item finds 0 and is tapped, the second
        // finds 1 and is dragged. The count is then 2 and the category is done.
        if (m_taken[cell.getName()]++ == 0) {
            player.tap(icon);
            return;
        }
        // For a P021Cell the drag ends 130 to the right of getMovePos() and 40 below it; other
        // cells get no shift.
        const Vec2 aside = dynamic_cast<const P021Cell*>(&cell) ? Vec2{130.f, -40.f} : Vec2{};
        player.press(icon);
        player.moveTo(icon - Vec2{170.f, 0.f});
        player.shot(cell.getName() + " dragged");
        player.moveTo(cell.getMovePos() + aside);
    }

    std::map<std::string, int> m_taken;
};

const TacticFor<DressTactic> s_headTactic(GameNumber::DressHead);
const TacticFor<DressTactic> s_bodyTactic(GameNumber::DressBody);

} // namespace
} // namespace ravok
