#pragma once

#include "platform/core/geometry.h"

namespace ravok {

/// One finger on the screen, in world space. A plain value: copy it to keep it.
struct Touch {
    /// Small and reused: a new finger gets the lowest id that is free.
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

} // namespace ravok
