/*
 * Counts down the remaining seconds through a scheduled update, and calls back when they are used
 * up. The total is only the value that restart and a resetting stop go back to, while start goes
 * on from what remains.
 */
#include "framework/steps/timer_component.h"

namespace ravok {

namespace {

constexpr std::string_view kCountdownKey = "updateTime";

} // namespace

TimerComponent* TimerComponent::create(float totalSeconds, Node* parent) {
    return createWithInit<TimerComponent>(totalSeconds, parent);
}

bool TimerComponent::init(float totalSeconds, Node* parent) {
    if (!parent || !Node::init()) {
        return false;
    }
    // Nothing to draw: the node is there for its schedule.
    setVisible(false);
    resetAll(totalSeconds, totalSeconds);
    parent->addChild(this);
    return true;
}

bool TimerComponent::start() {
    if (m_remainSeconds <= 0.f) {
        return false;
    }
    startUpdate();
    return true;
}

void TimerComponent::restart() {
    m_remainSeconds = m_totalSeconds;
    startUpdate();
}

void TimerComponent::stop(bool reset) {
    if (reset) {
        m_remainSeconds = m_totalSeconds;
    }
    stopUpdate();
}

bool TimerComponent::isRunTime() const {
    return isScheduled(kCountdownKey);
}

void TimerComponent::resetAll(float totalSeconds, float remainSeconds) {
    setTotal(totalSeconds);
    setRemain(remainSeconds);
}

void TimerComponent::addRemainTime(float seconds) {
    // A countdown that has run out stays so, and needs restart or setRemain.
    if (m_remainSeconds > 0.f) {
        m_remainSeconds += seconds;
    }
}

void TimerComponent::startUpdate() {
    schedule(kCountdownKey, 0.f, [this](float dt) { updateTime(dt); });
}

void TimerComponent::stopUpdate() {
    unschedule(kCountdownKey);
}

void TimerComponent::updateTime(float dt) {
    m_remainSeconds -= dt;
    if (m_remainSeconds > 0.f) {
        return;
    }
    // Stops before calling back, so that a callback which restarts the timer is not undone
    // afterwards.
    stopUpdate();
    if (const TimeUpCallback callback = m_onTimeUp) {
        callback(this);
    }
}

} // namespace ravok
