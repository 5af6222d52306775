/*
 * Works an item bar by touch alone: it lists the icons that show enough to be taken, lets the
 * player choose one, and drags that one sideways out of the bar.
 */
#include "play/tactics/item_bar_moves.h"

#include "shell/scene/p_base.h"

namespace ravok::itemBar {
namespace {

/// A child would not go for an icon of which less shows.
constexpr float kSmallestIconHeight = 70.f;
constexpr float kScrollPoints = 260.f;
constexpr float kSettleSeconds = 0.7f;
constexpr float kPullPoints = 90.f;

} // namespace

std::vector<Node*> icons(PBase& scene, std::string_view layer) {
    std::vector<Node*> found = look::withPrefix(look::named(&scene, layer), "icon");
    std::erase_if(found, [](Node* icon) { return look::touchArea(icon).size.height < kSmallestIconHeight; });
    return found;
}

Node* chooseIcon(Player& player, PBase& scene, std::string_view layer) {
    // This list only guides the scroll. The drag can change how much of each icon shows, so the
    // choice below reads the bar afresh.
    const std::vector<Node*> inSight = icons(scene, layer);
    if (!inSight.empty() && player.choose(2) == 0) {
        const Vec2 lowest = look::touchArea(inSight.back()).centre();
        player.drag(lowest, lowest + Vec2{0.f, kScrollPoints});
        player.wait(kSettleSeconds);
    }
    return player.choose(icons(scene, layer));
}

bool pullOut(Player& player, Node* icon) {
    if (!player.grab(icon)) {
        return false;
    }
    player.moveTo(player.finger() - Vec2{kPullPoints, 0.f});
    // An icon that has vanished from the bar counts as pulled out. The finger is still down here,
    // so a caller can carry on with the same drag.
    return !icon->isVisible();
}

} // namespace ravok::itemBar
