/*
 * Runs everything that is due in a frame: `tick` steps the actions of the animated nodes, then
 * calls the updates by rising priority, then the timers. Updates are found by target, and timers
 * by target and key; either may also have an owner node, which holds them back while it is
 * inactive. Callbacks may add or cancel jobs at any time, so jobs are shared, carry a cancelled
 * mark and are run from a copy of the list.
 */
#include "platform/action/scheduler.h"

#include <algorithm>
#include <string>

#include "platform/action/action.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"

namespace ravok {

struct Scheduler::Job {
    // Used only as an identity to compare, never dereferenced.
    const void* target = nullptr;
    Node* owner = nullptr; ///< Cancels the job before it dies.
    std::string key;
    Callback callback;
    // The tick during which the job was added; it is not called within that same tick.
    std::uint64_t startTick = 0;
    int priority = 0;
    bool repeats = true;
    bool cancelled = false;
    // Stays 0 for updates, which makes them due on every tick.
    double intervalSeconds = 0.0;
    double secondsLeft = 0.0;
    float secondsSinceCall = 0.f;
};

Scheduler& Scheduler::instance() {
    return Director::instance().scheduler();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

template <typename Predicate>
void Scheduler::cancelJobs(Jobs& jobs, Predicate predicate) {
    // Destroying a callback can destroy a node that it holds, which then unschedules in turn: the list must be
    // consistent by then.
    Jobs doomed;
    for (const auto& job : jobs) {
        if (predicate(*job)) {
            job->cancelled = true;
            doomed.push_back(job);
        }
    }
    if (!doomed.empty()) {
        std::erase_if(jobs, [](const auto& job) { return job->cancelled; });
    }
}

void Scheduler::addTimer(const void* target, Node* owner, std::string_view key, float seconds, bool repeats,
                         Callback callback) {
    auto job = std::make_shared<Job>(Job{target, owner, std::string(key), std::move(callback), m_tick});
    job->repeats = repeats;
    job->intervalSeconds = job->secondsLeft = seconds;
    // Replaces a timer that has the same target and key. The new job joins the list only
    // afterwards, or it would be cancelled too.
    unschedule(target, key);
    m_timers.push_back(std::move(job));
    if (owner) {
        owner->m_ownsJobs = true;
    }
}

void Scheduler::schedule(const void* target, std::string_view key, float intervalSeconds, Callback callback) {
    addTimer(target, nullptr, key, intervalSeconds, true, std::move(callback));
}

void Scheduler::scheduleOnce(const void* target, std::string_view key, float delaySeconds,
                             std::function<void()> callback) {
    addTimer(target, nullptr, key, delaySeconds, false, [callback = std::move(callback)](float) { callback(); });
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    cancelJobs(m_timers, [&](const Job& job) { return job.target == target && job.key == key; });
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return std::ranges::any_of(m_timers, [&](const auto& job) { return job->target == target && job->key == key; });
}

void Scheduler::scheduleUpdate(const void* target, Callback callback, int priority, Node* owner) {
    unscheduleUpdate(target);
    // The upper bound places the job behind those of equal priority, so these run in the order
    // they were added.
    m_updates.insert(std::ranges::upper_bound(m_updates, priority, {}, &Job::priority),
                     std::make_shared<Job>(Job{target, owner, {}, std::move(callback), m_tick, priority}));
    if (owner) {
        owner->m_ownsJobs = true;
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    cancelJobs(m_updates, [&](const Job& job) { return job.target == target; });
}

void Scheduler::unscheduleAll(const void* target) {
    unscheduleUpdate(target);
    cancelJobs(m_timers, [&](const Job& job) { return job.target == target; });
}

void Scheduler::forget(const Node& owner) {
    for (Jobs* jobs : {&m_updates, &m_timers}) {
        cancelJobs(*jobs, [&](const Job& job) { return job.owner == &owner; });
    }
}

void Scheduler::clear() {
    for (Jobs* jobs : {&m_updates, &m_timers}) {
        cancelJobs(*jobs, [](const Job&) { return true; });
    }
}

void Scheduler::animate(Node& node) {
    // The flag keeps a node from being listed twice; `stepActions` clears it once the node has no
    // actions left.
    if (!std::exchange(node.m_animated, true)) {
        m_animatedNodes.emplace_back(&node);
    }
}

void Scheduler::tick(float dt) {
    // Raised before anything runs, so that jobs added by callbacks carry this tick's number and
    // wait for the next one.
    ++m_tick;
    stepActions(dt);
    runJobs(m_updates, dt);
    runJobs(m_timers, dt);
}

void Scheduler::stepActions(float dt) {
    // By index: callbacks append to the list.
    for (std::size_t index = 0, count = m_animatedNodes.size(); index < count; ++index) {
        // Nodes appended meanwhile lie beyond `count` and wait for the next tick. The locked
        // pointer keeps the node alive while its actions run.
        if (const RefPtr<Node> node = m_animatedNodes[index].lock(); node && node->isActive()) {
            node->stepActions(dt, m_tick);
        }
    }
    std::erase_if(m_animatedNodes, [](const WeakPtr<Node>& node) {
        if (node && node->m_actions.empty()) {
            node->m_animated = false;
        }
        // Entries of dead nodes go as well; an inactive node that still has actions keeps its
        // place.
        return !node || !node->m_animated;
    });
}

void Scheduler::runJobs(Jobs& jobs, float dt) {
    // Goes through a copy, because callbacks may change `jobs`. The copy also keeps each job, and
    // with it the running callback, alive after a cancel.
    for (const std::shared_ptr<Job>& job : Jobs(jobs)) {
        if (job->cancelled || job->startTick == m_tick || (job->owner && !job->owner->isActive())) {
            continue;
        }
        job->secondsLeft -= dt;
        job->secondsSinceCall += dt;
        if (job->secondsLeft > kTimeToleranceSeconds) {
            continue;
        }

        // With an interval of 1 second, -0.2 left becomes 0.8, while -3.5 becomes 0, which means
        // one call on the next tick and not three.
        if (job->repeats) {
            // What was overshot counts towards the next call, but missed calls are not made up.
            job->secondsLeft = std::max(job->secondsLeft + job->intervalSeconds, 0.0);
        } else {
            // Taken off the list before the call, so the callback can schedule the same key again.
            cancelJobs(jobs, [&](const Job& other) { return &other == job.get(); });
        }
        // The callback may release the last other reference to the owner.
        const RefPtr<Node> keepAlive(job->owner);
        // Passes the time since the previous call, which for a timer can span many ticks, and
        // resets it before the callback runs.
        job->callback(std::exchange(job->secondsSinceCall, 0.f));
    }
}

} // namespace ravok
