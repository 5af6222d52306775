/*
 * Turns a finger on the touch area into strokes. A touch resets the speed meter and starts a
 * per-frame timer; dragging only records the latest position, which detectStroke, called from a
 * subclass's updateSpeed, feeds to the meter. Lifting the finger or calling stopRubbing ends the
 * timer.
 */
#include "games/body/common/rub_step.h"

#include "framework/hints/speed_struct.h"
#include "framework/hints/swipe_hints.h"
#include "framework/steps/timer_component.h"
#include "shell/state/game_util.h"
#include "toolkit/layers/kz_layer.h"

namespace ravok {
namespace {

constexpr const char* kSpeedTimer = "updateSpeed";

} // namespace

void RubStep::stepEnterInit() {
    m_touchArea = createTouchArea(
        std::bind_front(&RubStep::onToolTouchAble, this), [this](Vec2 finger) { m_lastTouchPosition = finger; },
        std::bind_front(&RubStep::onToolTouchEnd, this));
}

bool RubStep::onToolTouchAble(Node* /*node*/, KZTouchEvent* event) {
    m_hintTimer->stop(true);
    m_idleSeconds = 0.f;
    m_lastTouchPosition = event->touch.location;
    SpeedStruct& meter = getSpeedMeter();
    meter.clear();
    // The meter starts from this touch; otherwise the first frame could measure a jump from where
    // the previous one ended.
    meter.initSavePos(m_lastTouchPosition);
    meter.resetIncreaseNumber();
    schedule(kSpeedTimer, 0.f, [this](float dt) { updateSpeed(dt); });
    return true;
}

void RubStep::onToolTouchEnd(Node* /*node*/, KZTouchEvent* /*event*/) {
    m_hintTimer->restart();
    unschedule(kSpeedTimer);
}

// Idle time adds up only while the given hint is hidden, and goes back to zero after a stroke or
// once the hint has been asked for.
bool RubStep::detectStroke(float dt, bool useLong, const TeachLayer& hint) {
    if (getSpeedMeter().addTime(dt, m_lastTouchPosition, useLong) == SpeedStruct::kStroke) {
        tipUseTool(false);
        m_idleSeconds = 0.f;
        return true;
    }
    if (!hint.getShow()) {
        m_idleSeconds += dt;
        if (m_idleSeconds >= GameUtil::getInstance()->m_timerTotal) {
            m_idleSeconds = 0.f;
            tipUseTool(true);
        }
    }
    return false;
}

void RubStep::stopRubbing() {
    m_touchArea->cancelThisTouch({});
    m_touchArea->setEnabled(false, true);
    unschedule(kSpeedTimer);
}

} // namespace ravok
