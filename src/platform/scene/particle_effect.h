#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace ravok {

/// A value of which each particle gets its own: up to `variance` more or less.
template <class T>
struct Varying {
    T value;
    T variance;
};

/// What a particle file says. docs/particle-format.md explains each value and gives its unit.
struct ParticleEffect {
    static constexpr int kMostParticles = 10000;

    /// Null, with a log line, for a missing or malformed file. Recently used files are not parsed again.
    static std::shared_ptr<const ParticleEffect> load(const std::string& file);

    bool isEndless() const { return duration < 0.f; }

    std::string textureFile;
    bool additive = false;
    int maxParticles = 0;
    float duration = 0.f;
    float emissionRate = 0.f;
    int burst = 0;
    Varying<float> life{};

    Varying<Vec2> position{};
    Varying<float> radius{};
    Varying<float> angle{};
    Varying<float> speed{};
    Vec2 gravity;
    Varying<float> radialAcceleration{};
    Varying<float> tangentialAcceleration{};
    float drag = 0.f;

    Varying<float> startSize{};
    std::optional<Varying<float>> endSize;
    Varying<float> startRotation{};
    Varying<float> spin{};
    bool alignToMotion = false;

    Varying<ColorF> startColor{};
    std::optional<Varying<ColorF>> endColor;
    std::vector<ColorF> colors;
    float fadeIn = 0.f;
    float fadeOut = 0.f;
};

} // namespace ravok
