// The actions that change one property of their target over time.

#include <cmath>

#include "platform/action/actions.h"
#include "platform/scene/node.h"

namespace ravok {

namespace {

/// A gradual action in two steps: at its start it reads the node and plans, then it applies the plan for each progress.
class PlannedAction : public IntervalAction {
public:
    using Plan = std::function<void(float progress)>;
    using Planner = std::function<Plan(Node& target)>;

    PlannedAction(float seconds, Planner planner) : IntervalAction(seconds), m_planner(std::move(planner)) {}

private:
    // The planner runs again at each start, so an action that is run twice plans from the values
    // that the node has the second time.
    void onStart() override { m_plan = m_planner(*getTarget()); }
    void update(Node& /*target*/, float progress) override { m_plan(progress); }

    Planner m_planner;
    // Holds the starting values and a plain reference to the node. It is replaced at the next
    // start, not cleared at the end.
    Plan m_plan;
};

Action* planned(float seconds, PlannedAction::Planner planner) {
    return autoreleased<PlannedAction>(seconds, std::move(planner));
}

class TweenAction : public IntervalAction {
public:
    TweenAction(float seconds, float from, float to, std::function<void(float)> apply)
        : IntervalAction(seconds), m_from(from), m_to(to), m_apply(std::move(apply)) {}

private:
    // `std::lerp` gives exactly `m_to` at progress 1, so the last call lands on the end value.
    void update(Node& /*target*/, float progress) override { m_apply(std::lerp(m_from, m_to, progress)); }

    float m_from;
    float m_to;
    std::function<void(float)> m_apply;
};

/// Carries its target along a path. Whatever else moves the target meanwhile shifts the path with it.
class PathAction : public IntervalAction {
public:
    using Path = std::function<Vec2(Vec2 start, float progress)>;

    PathAction(float seconds, Path path) : IntervalAction(seconds), m_path(std::move(path)) {}

private:
    void onStart() override {
        // Both begin at the present position, so the first update finds no drift unless something
        // has moved the node since.
        m_start = m_lastPosition = getTarget()->getPosition();
        m_drift = {};
    }

    void update(Node& target, float progress) override {
        // Whatever separates the node from where this action last put it was done by others, and
        // is kept as drift. On a path from x 0 to 10, if the last update set 4 and something moved
        // the node to 6, the drift is 2, and progress 0.5 puts it at 5 + 2 = 7. This is how two
        // moves on one node add up.
        m_drift += target.getPosition() - m_lastPosition;
        m_lastPosition = m_path(m_start, progress) + m_drift;
        target.setPosition(m_lastPosition);
    }

    Path m_path;
    Vec2 m_start;
    Vec2 m_lastPosition;
    Vec2 m_drift;
};

Action* alongPath(float seconds, PathAction::Path path) {
    return autoreleased<PathAction>(seconds, std::move(path));
}

/// Unlike `Vec2::lerp`, an axis that does not change stays exactly where it is.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

Vec2 jumpLift(float height, int jumps, float progress) {
    // The phase is how far the current jump has come, and the lift is a parabola that reaches
    // `height` at phase 0.5. With 2 jumps of height 40, progress 0.25 gives phase 0.5 and a lift
    // of 4 * 40 * 0.25 = 40. At progress 1 the phase is back to 0, so the last jump lands exactly.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
    return {0.f, 4.f * height * phase * (1.f - phase)};
}

PlannedAction::Plan scalePlan(Node& node, Vec2 to) {
    // `from` is read when the plan is made, which is at the start of the run and not when the
    // action is created.
    return [&node, to, from = Vec2{node.getScaleX(), node.getScaleY()}](float progress) {
        const Vec2 scale = between(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

PlannedAction::Plan rotationPlan(Node& node, Vec2 from, Vec2 to) {
    return [&node, from, to](float progress) {
        const Vec2 skew = between(from, to, progress);
        node.setRotationSkew(skew.x, skew.y);
    };
}

/// The angle that looks like `degrees` and lies within half a turn of `goal`.
float nearestEquivalent(float degrees, float goal) {
    // Going from 350 to 10, `turns` is about -0.94, which rounds to -1, so the start becomes -10
    // and the node turns 20 degrees forward instead of 340 back.
    const float turns = (goal - degrees) / 360.f;
    // An exact half turn keeps the direction that the caller wrote.
    return degrees + 360.f * std::copysign(std::ceil(std::abs(turns) - 0.5f), turns);
}

} // namespace

Action* tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return autoreleased<TweenAction>(seconds, from, to, std::move(apply));
}

Action* delay(float seconds) {
    // A tween whose callback does nothing, so that only its duration counts.
    return tween(seconds, 0.f, 0.f, [](float) {});
}

Action* moveTo(float seconds, const Vec2& position) {
    // A height and count of 0 make the lift vanish, which leaves the straight line between the two
    // points.
    return jumpTo(seconds, position, 0.f, 0);
}

Action* moveBy(float seconds, const Vec2& offset) {
    return jumpBy(seconds, offset, 0.f, 0);
}

Action* jumpTo(float seconds, const Vec2& position, float height, int jumps) {
    return alongPath(seconds, [=](Vec2 start, float progress) {
        return between(start, position, progress) + jumpLift(height, jumps, progress);
    });
}

Action* jumpBy(float seconds, const Vec2& offset, float height, int jumps) {
    // `start` is read anew for each run, so running the action again goes on from where the node
    // then is.
    return alongPath(seconds, [=](Vec2 start, float progress) {
        return start + offset * progress + jumpLift(height, jumps, progress);
    });
}

Action* bezierTo(float seconds, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    return alongPath(seconds, [=](Vec2 start, float progress) {
        // The node's position at the start serves as the first of the curve's four points.
        return cubicBezierPoint(start, control1, control2, end, progress);
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float x, float y) {
    return planned(seconds, [=](Node& node) { return scalePlan(node, {x, y}); });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float xFactor, float yFactor) {
    // The goal is worked out at the start of the run: a node at scale 2 with a factor of 1.5 goes
    // to 3, and a second run takes it to 4.5.
    return planned(seconds, [=](Node& node) {
        return scalePlan(node, {node.getScaleX() * xFactor, node.getScaleY() * yFactor});
    });
}

Action* rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, degrees, degrees);
}

Action* rotateTo(float seconds, float skewXDegrees, float skewYDegrees) {
    return planned(seconds, [=](Node& node) {
        // Each axis is shifted by whole turns on its own. The shifted start looks the same as the
        // node's angle, and the run still ends on exactly the degrees asked for.
        const Vec2 from{nearestEquivalent(node.getRotationSkewX(), skewXDegrees),
                        nearestEquivalent(node.getRotationSkewY(), skewYDegrees)};
        return rotationPlan(node, from, {skewXDegrees, skewYDegrees});
    });
}

Action* rotateBy(float seconds, float degrees) {
    return planned(seconds, [=](Node& node) {
        // The angles are used as they are, so 720 makes two full turns, whereas `rotateTo` with
        // 720 on a node at 0 would not visibly move it.
        const Vec2 from{node.getRotationSkewX(), node.getRotationSkewY()};
        return rotationPlan(node, from, from + Vec2{degrees, degrees});
    });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return planned(seconds, [=](Node& node) {
        return [&node, opacity, from = node.getOpacity()](float progress) {
            node.setOpacity(mixChannel(from, opacity, progress));
        };
    });
}

Action* fadeIn(float seconds) {
    // A node that is already at 255 shows no change; set its opacity to 0 first for a full fade.
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, const Color3& color) {
    return planned(seconds, [=](Node& node) {
        // The starting color is captured once, and each channel is mixed from it, so rounding does
        // not build up from frame to frame.
        return [&node, color, from = node.getColor()](float progress) {
            node.setColor({mixChannel(from.r, color.r, progress), mixChannel(from.g, color.g, progress),
                           mixChannel(from.b, color.b, progress)});
        };
    });
}

} // namespace ravok
