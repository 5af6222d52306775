// The life of one finger on a toolkit node: press, drag, click, release.

#include <cmath>

#include "platform/action/scheduler.h"
#include "platform/core/log.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"
#include "toolkit/touch/kz_base.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// A finger that strays this far from where it landed, on either axis, is dragging and no longer clicking.
constexpr float kClickSlopPoints = 15.f;
// Shorter steps do not count as a change of direction.
constexpr float kTurnStepPoints = 20.f;
constexpr const char* kEndTouchKey = "EndTouchId";

bool isHeadingForward(float step, bool wasForward) {
    return std::abs(step) > kTurnStepPoints ? step > 0.f : wasForward;
}

} // namespace

// Building the event also raises `m_touch.maxOffset`, which the drag-out tests rely on. It
// measures from `previousLocation`, so it must run before touchMoved overwrites that.
KZTouchEvent KZBase::newTouchEvent(const Touch& touch) {
    KZTouchEvent event;
    event.point = m_node.getParent() ? worldToParent(touch.location) : m_touch.previousPoint;
    event.offset = event.point - m_touch.startPoint;
    event.offsetWorld = touch.location - m_touch.startLocation;
    m_touch.maxOffset = {std::max(m_touch.maxOffset.x, std::abs(event.offsetWorld.x)),
                         std::max(m_touch.maxOffset.y, std::abs(event.offsetWorld.y))};
    event.maxOffsetWorld = m_touch.maxOffset;
    event.stepWorld = touch.location - m_touch.previousLocation;
    event.offsetSinceTurn = touch.location - m_touch.turnLocation;
    event.duration = KZUtils::millisecond() - m_touch.beganMs;
    event.touch = touch;
    event.base = this;
    return event;
}

bool KZBase::touchBegan(const Touch& touch) {
    const bool lockedOut = m_obeysTouchLock && globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    if (!isTouchable() || lockedOut || isTouching() || !containsTouchLocation(touch)) {
        return false;
    }

    claimTouch(touch);
    KZTouchEvent event = newTouchEvent(touch);
    const bool accepted = doEventTouchAble(&m_node, &event);
    // The callback may have called endThisTouch, which sets the flag, or cancelThisTouch, which
    // has already released the finger. Either way the node lets go, yet the callback's answer is
    // returned.
    if (!accepted || m_touch.endedByCode || !isTouching()) {
        releaseTouch();
        return accepted;
    }
    if (showsPressEffect()) {
        setEffect(true);
    }
    return true;
}

// The old record is asked about a pending end before it is wiped, since wiping clears
// `endedByCode`.
void KZBase::claimTouch(const Touch& touch) {
    if (m_touch.endedByCode && m_knownToScheduler) {
        // An end that is still on its way was meant for the touch before.
        Scheduler::instance().unschedule(this, kEndTouchKey);
    }
    globalMovingTouchId = touch.id;
    m_touch = {};
    m_touch.id = touch.id;
    m_touch.isClick = true;
    m_touch.beganMs = KZUtils::millisecond();
    m_touch.startPosition = m_node.getPosition();
    m_touch.startLocation = m_touch.previousLocation = m_touch.turnLocation = touch.location;
    m_touch.startPoint = m_touch.previousPoint = worldToParent(touch.location);
}

// Another finger may have taken the global lock since, so it is cleared only on a match.
// `endedByCode` stays, because claimTouch needs it.
void KZBase::releaseTouch() {
    if (globalMovingTouchId == m_touch.id) {
        globalMovingTouchId = kNoTouch;
    }
    m_touch.id = kNoTouch;
    m_touch.multiTouched = false;
}

void KZBase::resetVariable() {
    releaseTouch();
    endTwoFingerGesture();
}

void KZBase::touchMoved(const Touch& touch) {
    // The listener goes on hearing a finger that was cancelled, even after another finger has taken the node.
    if (touch.id != m_touch.id) {
        return;
    }
    const Vec2 point = worldToParent(touch.location);
    if (!m_touch.twoFinger && !m_touch.endedByCode) {
        const Vec2 offset = touch.location - m_touch.startLocation;
        m_touch.isClick = m_touch.isClick && !m_touch.multiTouched && std::abs(offset.x) < kClickSlopPoints &&
                          std::abs(offset.y) < kClickSlopPoints;
        // A will-move-to callback can switch `m_moveAble` off. Remembering the veto keeps such a
        // move from also resetting the press effect below.
        const bool vetoed = m_moveAble && !dragStep(touch);
        if (!vetoed && !m_moveAble && !m_touch.isClick && showsPressEffect()) {
            setEffect(m_selected);
        }
    }
    m_touch.previousPoint = point;
    m_touch.previousLocation = touch.location;
}

// The event is built first, so on the step that turns, `offsetSinceTurn` still counts from the
// older turn. With both axes off, the node stays put but the moving callback still runs.
bool KZBase::dragStep(const Touch& touch) {
    KZTouchEvent event = newTouchEvent(touch);
    updateDragDirection(touch.location);
    if (m_horizontalMove || m_verticalMove) {
        event.point = proposeDragPosition(event.point);
        // The flags are read again because the callback may have changed them. Its edited point is
        // used as it stands, without another clamp.
        if (!doEventWillMoveTo(&m_node, &event) || !m_moveAble || m_touch.endedByCode) {
            return false;
        }
        m_node.setPosition(event.point);
    }
    doEventMoving(&m_node, &event);
    return true;
}

void KZBase::updateDragDirection(Vec2 location) {
    const Vec2 step = location - m_touch.previousLocation;
    const bool right = isHeadingForward(step.x, m_touch.movingRight);
    const bool up = isHeadingForward(step.y, m_touch.movingUp);
    // The first step has no earlier direction to compare with. Later, a finger going from x 100 to
    // 130 and back to 105 turns at 130, where the step of -25 began.
    if (!m_touch.firstMove && (right != m_touch.movingRight || up != m_touch.movingUp)) {
        m_touch.turnLocation = m_touch.previousLocation;
    }
    m_touch.movingRight = right;
    m_touch.movingUp = up;
    m_touch.firstMove = false;
}

// An absolute drag adds the whole travel to the start position, a relative one adds the last step
// to the present position. Take a right limit of 100, a start at 90 and a finger going 30 right,
// then 15 back: the absolute drag stays at 100 (105, clamped), the relative one goes to 85. A zero
// size means no limit.
Vec2 KZBase::proposeDragPosition(Vec2 point) const {
    const Vec2 from = m_relativeMove ? m_node.getPosition() : m_touch.startPosition;
    const Vec2 travel = point - (m_relativeMove ? m_touch.previousPoint : m_touch.startPoint);
    const Vec2 position = from + Vec2{m_horizontalMove ? travel.x : 0.f, m_verticalMove ? travel.y : 0.f};
    return m_moveAbleRect.size == Size{} ? position : m_moveAbleRect.clamp(position);
}

void KZBase::touchEnded(const Touch& touch) {
    if (touch.id != m_touch.id || m_touch.endedByCode) {
        return;
    }
    if (showsPressEffect()) {
        setEffect(m_selected);
    }
    KZTouchEvent event = newTouchEvent(touch);
    if (m_clickAble && m_touch.isClick && !m_touch.multiTouched && m_enabled) {
        deliverClick(event);
    }
    if (m_moveAble && !(m_touch.isClick && m_clickAble)) {
        doEventMoveEnded(&m_node, &event);
    }
    // The finger is released before the last callback, so that the callback finds the node free
    // again.
    releaseTouch();
    doEventTouchEnded(&m_node, &event);
}

// `m_lastClickMs` is renewed by double clicks too, so with a double-click handler set, three quick
// clicks give one click and then two double clicks.
void KZBase::deliverClick(KZTouchEvent& event) {
    const std::int64_t now = KZUtils::millisecond();
    if (m_on.doubleClick && now - m_lastClickMs <= m_doubleClickMs) {
        doEventDblClick(&m_node, &event);
    } else {
        doEventClick(&m_node, &event);
    }
    m_lastClickMs = now;
}

void KZBase::touchCancelled(const Touch& touch) {
    if (touch.id != m_touch.id) {
        return;
    }
    logDebug("KZUtils", "%s: %s", "touchCancelled", "touch cancelled");
    KZTouchEvent event = newTouchEvent(touch);
    doEventTouchCancelled(&m_node, &event);
    touchEnded(touch);
}

// Until the scheduled end runs, moves are not acted on and the finger's own release is ignored.
// The id is overwritten so that touchEnded accepts whichever touch the caller passed.
void KZBase::endThisTouch(const Touch& touch) {
    if (!isTouching() || m_touch.endedByCode) {
        return;
    }
    m_touch.endedByCode = true;
    m_knownToScheduler = true;
    Touch last = touch;
    last.id = m_touch.id;
    scheduleEndedTouch(last, Director::instance().getTotalFrames());
}

void KZBase::scheduleEndedTouch(const Touch& last, std::uint64_t askedInFrame) {
    // Touches are delivered before the frame's timers, so one asked for by a touch callback would otherwise end in
    // the same frame; one asked for by a timer already waits for the next tick.
    Scheduler::instance().scheduleOnce(this, kEndTouchKey, 0.f, [this, last, askedInFrame] {
        if (Director::instance().getTotalFrames() == askedInFrame) {
            scheduleEndedTouch(last, askedInFrame);
            return;
        }
        // The callbacks may drop the last reference to the node, and `m_touch` is written after
        // them. The flag is lifted for this one call because touchEnded returns at once while it
        // is set.
        const RefPtr<Node> alive = &m_node;
        m_touch.endedByCode = false;
        touchEnded(last);
        m_touch.endedByCode = true;
    });
}

// Unlike endThisTouch, this lets go at once and sends no click or ended callback. The flag also
// stops a dragStep whose callback called this from moving the node.
void KZBase::cancelThisTouch(const Touch& /*touch*/) {
    if (showsPressEffect()) {
        setEffect(m_selected);
    }
    m_touch.endedByCode = true;
    resetVariable();
}

} // namespace ravok
