#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/input/touch.h"

namespace ravok {

class KZBase;

/// What a touch callback is told about the finger. It lives for one call only: copy what you need.
/// Click callbacks get a null record when the back key pressed the button.
struct KZTouchEvent {
    /// The finger in the node's parent space. In a drag step it is the position that the node is about to take,
    /// and a will-move-to callback may change it.
    Vec2 point;
    Vec2 offset;               ///< From where the touch began, in the parent's space.
    Vec2 offsetWorld;          ///< From where the touch began, in world space.
    Vec2 maxOffsetWorld;       ///< The largest absolute x and y of `offsetWorld` so far.
    Vec2 stepWorld;            ///< From the previous event.
    Vec2 offsetSinceTurn;      ///< From where the drag last changed direction, in world space.
    std::int64_t duration = 0; ///< Milliseconds since the touch began.
    Touch touch;
    KZBase* base = nullptr; ///< The sender.

    bool isClick() const;
    void setIsClick(bool isClick);

    /// The drag-out tests tell "pulling an item out of a bar" from "scrolling the bar". The finger must have gone
    /// further than `distance` in the direction, never have strayed as far as `across` on the other axis, and be
    /// on a course flatter than `along` to `across`. Scenes pass 20, 50, 10.
    bool isDragOutLeft(float along, float across, float distance) const;
    bool isDragOutRight(float along, float across, float distance) const;
    bool isDragOutLeftRight(float along, float across, float distance) const;
    bool isDragOutUp(float along, float across, float distance) const;
    bool isDragOutDown(float along, float across, float distance) const;
    bool isDragOutUpDown(float along, float across, float distance) const;
    bool isDragOut(float along, float across, float distance) const;
};

} // namespace ravok
