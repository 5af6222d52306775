#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/ref.h"

namespace ravok {

class Node;

/// Sixty frames add up to a second only roughly: whatever is due within this time is due now.
constexpr double kTimeToleranceSeconds = 1e-5;

/// Something that happens to a node over time. Make one with the functions of actions.h and hand it to
/// `Node::runAction`. An action runs on one node at a time, and starts afresh each time it is run.
///
/// To write a new kind, derive from `InstantAction` or `IntervalAction`; derive from `Action` itself only to keep your
/// own time, as timelines do.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// The node it runs on; null before the start and after the end.
    Node* getTarget() const { return m_target; }
    bool isRunning() const { return m_target != nullptr; }
    /// In seconds. It may change when the action, or a part of it, starts.
    virtual float getDuration() const { return kEndless; }

    // For the node that runs the action, and for actions that are made of other actions.

    void start(Node& target);
    /// Plays up to `seconds` after the start. True once the action has ended or was stopped.
    bool advanceTo(double seconds);
    /// Shows the state at a fraction of the duration, which an easing may push below 0 or above 1.
    virtual void showProgress(float progress);
    void stop();

protected:
    virtual void onStart() {}
    /// Plays up to `seconds` after the start, and answers whether that was the end.
    virtual bool onAdvance(double seconds) = 0;
    /// Called once per run, at its end or when it is stopped.
    virtual void onStop() {}

    /// Changes whenever the action stops or restarts. Whoever calls out to game code, which may do either, compares it
    /// before going on.
    std::uint32_t currentRun() const { return m_run; }

private:
    friend class Node;

    Node* m_target = nullptr;
    double m_elapsedSeconds = 0.0;
    std::uint64_t m_startTick = 0;
    std::uint32_t m_run = 0;
    int m_tag = kNoTag;
};

/// Acts once, when its turn comes.
class InstantAction : public Action {
public:
    float getDuration() const override { return 0.f; }

protected:
    virtual void execute(Node& target) = 0;

private:
    bool onAdvance(double seconds) final;
};

/// Changes its target gradually. Read the starting state in `onStart`.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds = 0.f) { setDuration(seconds); }

    float getDuration() const override { return m_seconds; }
    void showProgress(float progress) override;

protected:
    /// May be called as late as `onStart`.
    void setDuration(float seconds) { m_seconds = seconds > 0.f ? seconds : 0.f; }
    /// The last call of a run that is not stopped has a progress of exactly 1.
    virtual void update(Node& target, float progress) = 0;

private:
    bool onAdvance(double seconds) final;

    float m_seconds = 0.f;
};

} // namespace ravok
