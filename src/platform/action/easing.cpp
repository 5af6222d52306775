#include "platform/action/easing.h"

#include <cmath>

#include "platform/core/geometry.h"

namespace ravok {

namespace {

/// In the order of `Easing`, which lists in, out and in-out for each.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circle, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };
constexpr int kDirectionCount = 3;

// The pull that makes a back curve overshoot by a tenth; each half of an in-out curve needs more for the same tenth.
constexpr float kBackPull = 1.70158f;
constexpr float kBackPullInOut = kBackPull * 1.525f;

/// A ball that falls to 1 and bounces three times, each bounce half as long and a quarter as high as the last.
float fallAndBounce(float time) {
    constexpr float kFallsInAll = 2.75f; // The fall, then bounces that last 1, 1/2 and 1/4 of it.
    const float falls = time * kFallsInAll;
    float peak = 0.f;
    float halfLength = 1.f;
    while (falls > peak + halfLength && halfLength > 0.125f) {
        peak += 1.5f * halfLength;
        halfLength /= 2.f;
    }
    return 1.f - halfLength * halfLength + (falls - peak) * (falls - peak);
}

/// Every family is given by its ease-in; the other two directions mirror it.
float easeInCurve(Family family, float time, float elasticPeriod, float backPull) {
    const float left = 1.f - time;
    switch (family) {
    case Family::Sine:
        return 1.f - std::cos(time * kPi / 2.f);
    case Family::Quad:
        return time * time;
    case Family::Cubic:
        return time * time * time;
    case Family::Quart:
        return std::pow(time, 4.f);
    case Family::Quint:
        return std::pow(time, 5.f);
    case Family::Expo:
        return std::exp2(-10.f * left);
    case Family::Circle:
        return 1.f - std::sqrt(1.f - time * time);
    case Family::Elastic:
        return std::exp2(-10.f * left) * std::cos(2.f * kPi * left / elasticPeriod);
    case Family::Back:
        return time * time * (time - backPull * left);
    case Family::Bounce:
        return 1.f - fallAndBounce(left);
    }
    return time;
}

} // namespace

float applyEasing(Easing easing, float time, float elasticPeriod) {
    time = std::clamp(time, 0.f, 1.f);
    if (easing == Easing::Linear || time == 0.f || time == 1.f) {
        return time;
    }

    const int index = static_cast<int>(easing) - static_cast<int>(Easing::SineIn);
    const auto direction = static_cast<Direction>(index % kDirectionCount);
    const auto curve = [&](float t) {
        return easeInCurve(static_cast<Family>(index / kDirectionCount), t, elasticPeriod,
                           direction == Direction::InOut ? kBackPullInOut : kBackPull);
    };
    if (direction == Direction::In) {
        return curve(time);
    }
    if (direction == Direction::Out) {
        return 1.f - curve(1.f - time);
    }
    return time < 0.5f ? curve(2.f * time) / 2.f : 1.f - curve(2.f - 2.f * time) / 2.f;
}

} // namespace ravok
