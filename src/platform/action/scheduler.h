#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace ravok {

class Node;

/// Runs everything that happens by itself: each tick the actions, then the per-frame updates, then the timers.
///
/// A job belongs to a target, which is any pointer, and is named by a key; scheduling a job again restarts it. Jobs
/// outlive scenes, so a target must unschedule its own before it dies. Nodes use `Node::schedule`, which does that for
/// them. Nothing runs in the tick that scheduled it, and a callback may unschedule or replace any job, itself included.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    /// The director's scheduler.
    static Scheduler& instance();

    Scheduler();
    ~Scheduler();

    /// Repeats until unscheduled, at most once a tick; an interval of 0 is every
    /// tick.
    void schedule(const void* target, std::string_view key, float intervalSeconds, Callback callback);
    /// The job is no longer scheduled by the time its callback runs.
    void scheduleOnce(const void* target, std::string_view key, float delaySeconds, std::function<void()> callback);
    void unschedule(const void* target, std::string_view key);
    bool isScheduled(const void* target, std::string_view key) const;

    /// The target's one per-frame update; lower priorities go first. With an `owner`, it waits while that node is off
    /// stage and ends with the node's clean-up.
    void scheduleUpdate(const void* target, Callback callback, int priority = 0, Node* owner = nullptr);
    void unscheduleUpdate(const void* target);

    void unscheduleAll(const void* target);
    void clear();

    void tick(float dt);

private:
    friend class Node;
    struct Job;
    using Jobs = std::vector<std::shared_ptr<Job>>;

    void addTimer(const void* target, Node* owner, std::string_view key, float seconds, bool repeats,
                  Callback callback);
    void animate(Node& node);
    void forget(const Node& owner);
    void stepActions(float dt);
    void runJobs(Jobs& jobs, float dt);
    template <typename Predicate>
    static void cancelJobs(Jobs& jobs, Predicate predicate);

    std::vector<WeakPtr<Node>> m_animatedNodes;
    Jobs m_updates;
    Jobs m_timers;
    std::uint64_t m_tick = 0;
};

} // namespace ravok
