// The instant actions, and those that arrange other actions in time.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/action/actions.h"
#include "platform/scene/node.h"

namespace ravok {

namespace {

class CallAction : public InstantAction {
public:
    explicit CallAction(std::function<void(Node*)> callback) : m_callback(std::move(callback)) {}

private:
    void execute(Node& target) override {
        // An empty callback is allowed and makes an instant that does nothing.
        if (m_callback) {
            m_callback(&target);
        }
    }

    std::function<void(Node*)> m_callback;
};

/// A type of its own, so that a sequence can tell it from a callback that means to stop the sequence.
class RemoveSelfAction : public CallAction {
public:
    explicit RemoveSelfAction(bool cleanUp) : CallAction([cleanUp](Node* node) { node->removeFromParent(cleanUp); }) {}
};

/// Owns its parts and stops them when it is stopped.
class CompoundAction : public Action {
public:
    explicit CompoundAction(const std::vector<Action*>& parts) {
        // Null parts are dropped here, so `m_parts` may be shorter than the list passed in, or
        // empty.
        std::ranges::copy_if(parts, std::back_inserter(m_parts), [](const Action* part) { return part != nullptr; });
    }

protected:
    void onStop() override {
        for (Action* part : m_parts) {
            // `stop` does nothing on a part that is not running, so parts that have ended or never
            // began need no check.
            part->stop();
        }
    }

    std::vector<RefPtr<Action>> m_parts;
};

// Plays its parts one at a time. `m_partStartSeconds` is when the current part began, and the part
// is given the time since then. Time left over at the end of a part goes to the next one in the
// same call: with delays of 0.2 and 0.3 seconds, advancing to 0.25 ends the first and brings the
// second to 0.05.
class SequenceAction : public CompoundAction {
public:
    using CompoundAction::CompoundAction;

    float getDuration() const override {
        // Added up in double, so that many short parts do not gather rounding errors. One endless
        // part makes the whole sum endless.
        double seconds = 0.0;
        for (const Action* part : m_parts) {
            seconds += part->getDuration();
        }
        return static_cast<float>(seconds);
    }

private:
    void onStart() override {
        m_index = 0;
        m_partStartSeconds = 0.0;
        if (!m_parts.empty()) {
            m_parts.front()->start(*getTarget());
        }
    }

    bool onAdvance(double seconds) override {
        const std::uint32_t run = currentRun();
        Node& target = *getTarget();
        while (m_index < m_parts.size()) {
            const std::size_t index = m_index;
            Action& part = *m_parts[index];
            if (!part.advanceTo(seconds - m_partStartSeconds)) {
                return false;
            }
            // The part's callback stopped or restarted this sequence, so `m_index` may already
            // belong to another run and must not be moved on. Only after a removal do the instants
            // that follow still run.
            if (run != currentRun()) {
                if (dynamic_cast<RemoveSelfAction*>(&part)) {
                    runInstantsFrom(index + 1, target);
                }
                return true;
            }
            // Read after the part has ended, because a duration may change when the part starts.
            m_partStartSeconds += part.getDuration();
            if (++m_index < m_parts.size()) {
                m_parts[m_index]->start(target);
            }
        }
        return true;
    }

    /// "Remove yourself, then tell me": the removal's clean-up must not swallow what belongs to the same moment.
    void runInstantsFrom(std::size_t index, Node& target) {
        // The old run is over by now, so the parts are started by hand on the saved target, with
        // an index of their own. The first part that takes time ends the loop, and nothing after
        // it runs.
        for (; index < m_parts.size() && m_parts[index]->getDuration() == 0.f; ++index) {
            m_parts[index]->start(target);
            m_parts[index]->advanceTo(0.0);
        }
    }

    std::size_t m_index = 0;
    double m_partStartSeconds = 0.0;
};

// Starts all its parts together and lasts as long as the longest. Without parts it lasts 0 seconds
// and ends on its first advance. The targeted and eased actions below are spawns of a single part.
class SpawnAction : public CompoundAction {
public:
    using CompoundAction::CompoundAction;

    float getDuration() const override {
        float seconds = 0.f;
        for (const Action* part : m_parts) {
            seconds = std::max(seconds, part->getDuration());
        }
        return seconds;
    }

    void showProgress(float progress) override {
        const float seconds = getDuration();
        for (Action* part : m_parts) {
            // Only the parts that last to the end can follow an easing beyond it.
            if (part->getDuration() == seconds) {
                part->showProgress(progress);
            } else {
                // A shorter part gets plain time and ends in the normal way: at progress 0.75 of a
                // spawn of 2 seconds, a part of 1 second is advanced to 1.5 and finishes. It then
                // stays ended, even if an easing swings back.
                part->advanceTo(progress * seconds);
            }
        }
    }

protected:
    void startParts(Node& target) {
        for (Action* part : m_parts) {
            part->start(target);
        }
    }

    void onStart() override { startParts(*getTarget()); }

    bool onAdvance(double seconds) override {
        const std::uint32_t run = currentRun();
        bool ended = true;
        for (Action* part : m_parts) {
            // A part that has ended answers true again at once, so it can be asked on every
            // advance. If a callback stops or restarts this action, the remaining parts are left
            // alone.
            if (run == currentRun() && !part->advanceTo(seconds)) {
                ended = false;
            }
        }
        return ended;
    }
};

// The carrier only supplies the time; the part is started on `m_node`, and stopping the carrier
// stops it too. A null node drops the action as well, which leaves an empty spawn that ends at
// once.
class TargetedAction : public SpawnAction {
public:
    TargetedAction(Node* node, Action* action) : SpawnAction({node ? action : nullptr}), m_node(node) {}

private:
    void onStart() override {
        if (m_node) {
            startParts(*m_node);
        }
    }

    RefPtr<Node> m_node;
};

// Bends the time of the one action it holds: the curve turns the fraction of time gone by into the
// progress that is shown.
class EaseAction : public SpawnAction {
public:
    using Curve = std::function<float(float)>;

    EaseAction(Action* action, Curve curve) : SpawnAction({action}), m_curve(std::move(curve)) {}

    // The input is clamped because a power curve gives no number for a negative base and a
    // fractional rate. The curve's result is not clamped, so it may overshoot.
    void showProgress(float progress) override { SpawnAction::showProgress(m_curve(std::clamp(progress, 0.f, 1.f))); }

private:
    bool onAdvance(double seconds) override {
        const float duration = getDuration();
        // The end is played as a plain advance, so that the part really ends instead of only
        // showing progress 1. An endless action has no fraction to bend and plays without easing.
        // A duration of 0, as with a null action, also ends up here, which keeps the division
        // below from dividing by zero.
        if (duration == kEndless || seconds + kTimeToleranceSeconds >= duration) {
            return SpawnAction::onAdvance(seconds);
        }
        showProgress(static_cast<float>(seconds / duration));
        return false;
    }

    Curve m_curve;
};

// Plays its one part again and again. `m_rounds` counts the finished rounds, and
// `m_roundStartSeconds` is when the current one began. A null action gets a count of 0, so
// `m_parts[0]` is not touched when the list is empty.
class RepeatAction : public CompoundAction {
public:
    /// Without a count it never ends.
    RepeatAction(Action* action, std::optional<int> times) : CompoundAction({action}), m_times(action ? times : 0) {}

    float getDuration() const override {
        if (!m_times) {
            return kEndless;
        }
        // Finished rounds count with the time they took, the rest with the part's present
        // duration: after 2 of 5 rounds of 1 second each, this is 2 + 3 * 1 = 5 seconds.
        const int left = *m_times - m_rounds;
        return static_cast<float>(m_roundStartSeconds + (left > 0 ? left * double{m_parts[0]->getDuration()} : 0.0));
    }

private:
    bool hasRoundsLeft() const { return !m_times || m_rounds < *m_times; }

    void onStart() override {
        m_rounds = 0;
        m_roundStartSeconds = 0.0;
        if (hasRoundsLeft()) {
            m_parts[0]->start(*getTarget());
        }
    }

    bool onAdvance(double seconds) override {
        const std::uint32_t run = currentRun();
        while (hasRoundsLeft()) {
            Action& part = *m_parts[0];
            // False will do after a stop or restart too, because `advanceTo` sees the changed run
            // count and answers true by itself.
            if (!part.advanceTo(seconds - m_roundStartSeconds) || run != currentRun()) {
                return false;
            }
            const float roundSeconds = part.getDuration();
            m_roundStartSeconds += roundSeconds;
            ++m_rounds;
            if (hasRoundsLeft()) {
                part.start(*getTarget());
            }
            // Rounds that take no time would keep this loop going forever, so an endless repeat
            // plays one per call and begins the next at the present time. A counted repeat plays
            // them all in one call.
            if (!m_times && roundSeconds <= kTimeToleranceSeconds) {
                m_roundStartSeconds = seconds;
                return false;
            }
        }
        return true;
    }

    std::optional<int> m_times;
    int m_rounds = 0;
    double m_roundStartSeconds = 0.0;
};

Action* easeWith(Action* action, EaseAction::Curve curve) {
    return autoreleased<EaseAction>(action, std::move(curve));
}

} // namespace

Action* call(std::function<void()> callback) {
    // Null is passed on as null, because a lambda around an empty function would count as a
    // callback and throw when called.
    if (!callback) {
        return callWithNode(nullptr);
    }
    return callWithNode([callback = std::move(callback)](Node*) { callback(); });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    return autoreleased<CallAction>(std::move(callback));
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* place(const Vec2& position) {
    return callWithNode([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf(bool cleanUp) {
    return autoreleased<RemoveSelfAction>(cleanUp);
}

Action* sequence(const std::vector<Action*>& actions) {
    return autoreleased<SequenceAction>(actions);
}

Action* sequence(const std::vector<RefPtr<Action>>& actions) {
    return sequence(std::vector<Action*>(actions.begin(), actions.end()));
}

Action* spawn(const std::vector<Action*>& actions) {
    return autoreleased<SpawnAction>(actions);
}

Action* repeat(Action* action, int times) {
    return autoreleased<RepeatAction>(action, times);
}

Action* repeatForever(Action* action) {
    return autoreleased<RepeatAction>(action, std::nullopt);
}

Action* targeted(Node* target, Action* action) {
    return autoreleased<TargetedAction>(target, action);
}

Action* ease(Easing easing, Action* action) {
    return easeWith(action, [easing](float time) { return applyEasing(easing, time); });
}

Action* easeIn(Action* action, float rate) {
    return easeWith(action, [rate](float time) { return std::pow(time, rate); });
}

Action* easeOut(Action* action, float rate) {
    return easeWith(action, [rate](float time) { return 1.f - std::pow(1.f - time, rate); });
}

Action* easeInOut(Action* action, float rate) {
    return easeWith(action, [rate](float time) {
        // Two mirrored halves that meet at 0.5: with a rate of 2, time 0.25 gives 0.5 * 0.5 / 2 =
        // 0.125, and time 0.75 gives 1 - 0.125 = 0.875.
        return time < 0.5f ? std::pow(2.f * time, rate) / 2.f : 1.f - std::pow(2.f - 2.f * time, rate) / 2.f;
    });
}

Action* easeElasticIn(Action* action, float period) {
    return easeWith(action, [period](float time) { return applyEasing(Easing::ElasticIn, time, period); });
}

Action* easeElasticOut(Action* action, float period) {
    return easeWith(action, [period](float time) { return applyEasing(Easing::ElasticOut, time, period); });
}

} // namespace ravok
