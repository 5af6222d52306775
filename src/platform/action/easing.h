#pragma once

namespace ravok {

/// The shapes of motion that actions and timeline keys can follow, in the order of the layout files' easing numbers.
enum class Easing {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircleIn,
    CircleOut,
    CircleInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The length of one elastic swing, as a fraction of the whole motion.
constexpr float kElasticPeriod = 0.3f;

/// Maps time to progress: exactly 0 at 0 and 1 at 1. Back and elastic curves leave that range in between.
float applyEasing(Easing easing, float time, float elasticPeriod = kElasticPeriod);

} // namespace ravok
