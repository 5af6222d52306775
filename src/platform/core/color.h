#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ravok {

/// Rounds and clamps a value on the 0..255 scale to a colour channel.
constexpr std::uint8_t toChannel(float value) {
    return value > 0.f ? static_cast<std::uint8_t>(std::min(value, 255.f) + 0.5f) : 0;
}

/// The channel that lies `progress` of the way between two values.
constexpr std::uint8_t mixChannel(float from, float to, float progress) {
    return toChannel(std::lerp(from, to, progress));
}

/// A tint. The default, white, changes nothing.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with straight (not premultiplied) alpha, unless its holder says otherwise.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color4 from(Color3 color, std::uint8_t alpha = 255) { return {color.r, color.g, color.b, alpha}; }

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr Color4 premultiplied() const {
        const auto scaled = [this](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

/// A colour with channels from 0 to 1.
struct ColorF {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr ColorF from(Color4 color) {
        return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
    }

    constexpr bool operator==(const ColorF&) const = default;
    constexpr Color4 toColor4() const {
        return {toChannel(r * 255.f), toChannel(g * 255.f), toChannel(b * 255.f), toChannel(a * 255.f)};
    }
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color4 kTransparent{0, 0, 0, 0};

} // namespace ravok
