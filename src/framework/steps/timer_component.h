#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace ravok {

/// A countdown that a step restarts at every useful move; when it runs out, the step shows a hint.
class TimerComponent : public Node {
public:
    using TimeUpCallback = std::function<void(Node* timer)>;

    /// Adds itself to `parent`, and does not start yet. Null without a parent.
    static TimerComponent* create(float totalSeconds, Node* parent);
    bool init(float totalSeconds, Node* parent);

    /// Called once per countdown, after the timer has stopped.
    void setTimeUpCallBack(TimeUpCallback callback) { m_onTimeUp = std::move(callback); }

    /// Goes on with the time that remains; false when none does.
    bool start();
    void restart();
    void stop(bool reset);
    bool isRunTime() const;

    // None of these starts or stops the countdown.
    void setTotal(float seconds) { m_totalSeconds = seconds; }
    void setRemain(float seconds) { m_remainSeconds = seconds; }
    void resetAll(float totalSeconds, float remainSeconds);
    /// Does nothing once the time has run out.
    void addRemainTime(float seconds);

    void startUpdate();
    void stopUpdate();

private:
    using Node::init;

    void updateTime(float dt);

    TimeUpCallback m_onTimeUp;
    float m_totalSeconds = 0.f;
    float m_remainSeconds = 0.f;
};

} // namespace ravok
