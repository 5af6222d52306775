#pragma once

#include <vector>

#include "play/look.h"
#include "salon/dress/roll_panel.h"
#include "toolkit/scroll/kz_scroll_layer.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

/// The items of an open panel that a finger can take without scrolling.
inline std::vector<Node*> iconsInSight(const RollPanel& panel) {
    const Rect window = panel.getBar()->getTouchRectInWorld().grown(-20.f);
    std::vector<Node*> icons;
    for (KZSprite* icon : panel.getIcons()) {
        if (look::canTouch(icon) && window.contains(look::position(icon))) {
            icons.push_back(icon);
        }
    }
    return icons;
}

} // namespace ravok
