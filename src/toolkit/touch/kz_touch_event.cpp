/*
 * Judges the course of a drag from the world offsets stored in the event, and passes the click
 * flag to and from the sending node. The one-sided tests check the sign and distance, then rely on
 * the two-sided test of their axis, which checks straightness through one shared helper. The click
 * calls need `base` to be set.
 */
#include "toolkit/touch/kz_touch_event.h"

#include <cmath>

#include "toolkit/touch/kz_base.h"

namespace ravok {
namespace {

/// Whether a drag has kept to one axis. `side` is its offset on the other axis now, `maxSide` the largest so far.
bool keepsCourse(float forward, float side, float maxSide, float along, float across) {
    if (maxSide >= across) {
        return false;
    }
    // With `along` 20 and `across` 50 the ratio must exceed 0.4: 20 forward and 40 aside passes at
    // 0.5, 15 and 40 fails at 0.375. A zero `side` is handled apart to avoid the division.
    return side == 0.f ? forward != 0.f : std::abs(forward / side) > along / across;
}

} // namespace

bool KZTouchEvent::isClick() const {
    return base->isClick();
}

void KZTouchEvent::setIsClick(bool isClick) {
    base->setIsClick(isClick);
}

bool KZTouchEvent::isDragOutLeft(float along, float across, float distance) const {
    return offsetWorld.x < -distance && isDragOutLeftRight(along, across, distance);
}

bool KZTouchEvent::isDragOutRight(float along, float across, float distance) const {
    return offsetWorld.x > distance && isDragOutLeftRight(along, across, distance);
}

bool KZTouchEvent::isDragOutLeftRight(float along, float across, float distance) const {
    return std::abs(offsetWorld.x) > distance &&
           keepsCourse(offsetWorld.x, offsetWorld.y, maxOffsetWorld.y, along, across);
}

bool KZTouchEvent::isDragOutUp(float along, float across, float distance) const {
    return offsetWorld.y > distance && isDragOutUpDown(along, across, distance);
}

bool KZTouchEvent::isDragOutDown(float along, float across, float distance) const {
    return offsetWorld.y < -distance && isDragOutUpDown(along, across, distance);
}

bool KZTouchEvent::isDragOutUpDown(float along, float across, float distance) const {
    return std::abs(offsetWorld.y) > distance &&
           keepsCourse(offsetWorld.y, offsetWorld.x, maxOffsetWorld.x, along, across);
}

bool KZTouchEvent::isDragOut(float along, float across, float distance) const {
    return isDragOutLeftRight(along, across, distance) || isDragOutUpDown(along, across, distance);
}

} // namespace ravok
