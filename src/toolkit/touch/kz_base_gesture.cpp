// Two-finger zoom and rotation. The gesture lives inside the first finger's touch.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {
namespace {

// Spreading the fingers by the whole window width in one step would add this much of the current scale.
constexpr double kZoomPerWindowWidth = 2.0;
constexpr float kFullTurnDegrees = 360.f;

/// Limits the size of a scale and keeps its sign, so that a mirrored node stays mirrored.
float limitScale(float scale, float smallest, float largest) {
    // With limits 0.5 and 2, a scale of -3 becomes -2 and one of 0.1 becomes 0.5. Should the
    // smallest exceed the largest, the largest wins.
    return std::copysign(std::min(std::max(std::abs(scale), smallest), largest), scale);
}

/// Anticlockwise from the x axis, in [0, 360).
double directionInDegrees(Vec2 line) {
    // atan2 answers between -180 and 180 degrees, so a line pointing straight down gives -90 and
    // is returned as 270.
    const double degrees = std::atan2(double{line.y}, double{line.x}) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + kFullTurnDegrees : degrees;
}

} // namespace

void KZBase::setZoomAble(bool on, bool anchorAtMidpoint) {
    m_zoomAble = on;
    enableGesture(on, anchorAtMidpoint);
}

void KZBase::setRotateAble(bool on, bool anchorAtMidpoint) {
    m_rotateAble = on;
    enableGesture(on, anchorAtMidpoint);
}

// Zoom and rotation share one anchor flag, and the latest call decides it for both. Turning a
// gesture off does not take clicking away again.
void KZBase::enableGesture(bool on, bool anchorAtMidpoint) {
    m_anchorAtMidpoint = anchorAtMidpoint;
    if (on) {
        // Only a node that has claimed the first finger hears of the second.
        setClickAble(true);
    }
}

void KZBase::touchesBegan(const std::vector<Touch>& touches) {
    // Needs a first finger already held by this node. Once a second is recorded, further fingers
    // are ignored.
    if (!isTouching() || !(m_zoomAble || m_rotateAble) || m_touch.secondId != kNoTouch) {
        return;
    }
    const auto second = std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != m_touch.id; });
    if (second == touches.end()) {
        return;
    }
    m_touch.secondId = second->id;
    m_touch.twoFinger = true;
    m_touch.multiTouched = true;
    // From here on the touch does not count as a click, even if neither finger moves.
    m_touch.isClick = false;
    if (m_anchorAtMidpoint && !m_node.isIgnoreAnchorPointForPosition()) {
        moveAnchorBetweenFingers(second->location);
    }
}

// Makes the point between the fingers the anchor without a visible jump. The position is set
// first, because the transform to the parent still has to use the old anchor. In a 200 by 100
// node, a middle of (50, 50) gives the anchor (0.25, 0.5). An empty size would mean dividing by
// zero, and a flattened node has no way back from world to node space.
void KZBase::moveAnchorBetweenFingers(Vec2 secondLocation) {
    const Size size = m_node.getContentSize();
    if (size.isEmpty() || m_node.getNodeToWorldTransform().determinant() == 0.f) {
        return;
    }
    const Vec2 middle = m_node.convertToNodeSpace(m_touch.previousLocation.lerp(secondLocation, 0.5f));
    m_node.setPosition(m_node.getNodeToParentTransform().apply(middle));
    m_node.setAnchorPoint({middle.x / size.width, middle.y / size.height});
}

void KZBase::touchesMoved(const std::vector<Touch>& touches) {
    if (!isTouching() || !m_touch.twoFinger || m_touch.endedByCode) {
        return;
    }
    const auto second = std::ranges::find(touches, m_touch.secondId, &Touch::id);
    if (second == touches.end()) {
        return;
    }
    // The first finger's place comes from the stored touch; the list is searched for the second
    // one alone.
    const Vec2 betweenFingers = second->location - m_touch.previousLocation;
    const double distance = std::hypot(double{betweenFingers.x}, double{betweenFingers.y});
    // Fingers on one spot have no direction, and a stored distance of 0 would read as no distance
    // yet.
    if (distance == 0.0) {
        return;
    }
    // The first step merely records the distance. Rotation starts one step later still, since
    // rotateStep first has to record an angle.
    if (m_touch.lastTwoFingerDistance != 0.0) {
        if (m_zoomAble) {
            zoomStep(distance);
        }
        if (m_rotateAble) {
            rotateStep(betweenFingers);
        }
    }
    m_touch.lastTwoFingerDistance = distance;
}

void KZBase::zoomStep(double distance) {
    // In a window 1000 wide, fingers going from 300 to 400 apart give a spread of 0.1 and a factor
    // of 1.2.
    const double spread = (distance - m_touch.lastTwoFingerDistance) / Director::instance().getWinSize().width;
    const auto factor = static_cast<float>(1.0 + kZoomPerWindowWidth * spread);
    m_node.setScale(limitScale(m_node.getScaleX() * factor, m_zoomMinScale, m_zoomMaxScale),
                    limitScale(m_node.getScaleY() * factor, m_zoomMinScale, m_zoomMaxScale));
}

void KZBase::rotateStep(Vec2 betweenFingers) {
    const double angle = directionInDegrees(betweenFingers);
    if (m_touch.lastTwoFingerAngle != 0.0) {
        // A node's rotation runs clockwise and the fingers' angle the other way.
        float rotation = m_node.getRotation() - static_cast<float>(angle - m_touch.lastTwoFingerAngle);
        // Also covers fingers that cross the x axis. From 359 to 1 degree the difference is -358,
        // so a rotation of 10 becomes 368 and then 8, which is the 2 degrees the fingers really
        // turned.
        if (rotation > kFullTurnDegrees) {
            rotation -= kFullTurnDegrees;
        } else if (rotation < 0.f) {
            rotation += kFullTurnDegrees;
        }
        m_node.setRotation(rotation);
    }
    m_touch.lastTwoFingerAngle = angle;
}

void KZBase::touchesEnded(const std::vector<Touch>& /*touches*/) {
    endTwoFingerGesture();
}

void KZBase::touchesCancelled(const std::vector<Touch>& touches) {
    logDebug("KZUtils", "%s: %s", "touchesCancelled", "touches cancelled");
    touchesEnded(touches);
}

// Zeros mean that nothing is recorded yet, so a later step starts afresh instead of jumping by an
// old difference.
void KZBase::endTwoFingerGesture() {
    m_touch.twoFinger = false;
    m_touch.lastTwoFingerDistance = 0.0;
    m_touch.lastTwoFingerAngle = 0.0;
}

} // namespace ravok
