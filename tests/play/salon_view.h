#pragma once

#include "play/look.h"
#include "salon/main/main_salon.h"

namespace ravok {

class Player;

namespace look {

/// Null unless the salon is on show.
P032* salon();
/// Whether the salon is on show and takes touches.
bool salonIsOpen();

} // namespace look

/// Drags the salon's room one stretch towards bringing the node into the middle of the screen. True, without a gesture,
/// when the node is well in view or the room goes no further.
bool bringIntoView(Player& player, const P032& salon, Node* node);

} // namespace ravok
