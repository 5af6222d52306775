#pragma once

#include <string_view>

#include "play/player.h"

namespace ravok {

/// Gestures at the item bars. A bar is named by its layer.
namespace itemBar {

/// The icons that a finger could take now.
std::vector<Node*> icons(PBase& scene, std::string_view layer);
/// One of them, now and then after scrolling the bar. Null when there is none.
Node* chooseIcon(Player& player, PBase& scene, std::string_view layer);
/// Presses the icon and pulls it out to the left. False when the bar would not let it go.
bool pullOut(Player& player, Node* icon);

} // namespace itemBar
} // namespace ravok
