#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/action/action.h"
#include "platform/core/geometry.h"

namespace ravok {

/// Takes its target once round a circle, starting at the top. It turns by the frame, not by the clock.
class MFCircleBy : public IntervalAction {
public:
    /// The centre is in world space with `inWorld`, otherwise in the target's parent space.
    static MFCircleBy* create(float seconds, Vec2 centre, float radius, bool clockwise, bool inWorld);

    MFCircleBy(float seconds, Vec2 centre, float radius, bool clockwise, bool inWorld);

private:
    void onStart() override { m_steps = 0; }
    void update(Node& target, float progress) override;

    Vec2 m_centre;
    float m_radius;
    float m_radiansPerStep = 0.f;
    bool m_inWorld;
    int m_steps = 0;
};

/// Does something after a delay, as an action of the node: stopping the node's actions cancels it.
class MFDelay {
public:
    static void play_action(Node* node, float delaySeconds, Action* action);
    static void callback(Node* node, float delaySeconds, std::function<void()> function);
    static void callback_n(Node* node, float delaySeconds, std::function<void(Node*)> function);
};

/// Reads drawn paths for actors to walk.
class MFRead {
public:
    /// For each curve of the file, actions to run in sequence: a placement at its start, then a move of
    /// `segmentSeconds` per segment. With `close` the last move leads to the file's first point, which is written to
    /// `firstPoint`. Everything is shifted by `offset`.
    static std::vector<std::vector<RefPtr<Action>>> readBezierLine(const std::string& file, float segmentSeconds,
                                                                   Vec2 offset, bool close, Vec2& firstPoint);
};

} // namespace ravok
