#pragma once

#include <cstdint>

namespace ravok {

/// The values are GL's, which is also how layout and particle files store them.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
};

/// The factor that a file stores as `code`, or `fallback` when no factor has that number.
constexpr BlendFactor blendFactorFromCode(int code, BlendFactor fallback) {
    const bool known = code == 0 || code == 1 || (code >= 0x300 && code <= 0x307);
    return known ? static_cast<BlendFactor>(code) : fallback;
}

/// How a drawn pixel is mixed with the one below it. The factors apply to alpha as well.
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

/// Ordinary drawing of premultiplied colours; the default everywhere.
inline constexpr BlendFunc kBlendNormal{};
/// Adds light.
inline constexpr BlendFunc kBlendAdd{BlendFactor::One, BlendFactor::One};
/// Overwrites what is below, alpha included.
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
/// Rubs out what is below wherever the picture is opaque.
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
/// Keeps what is below only where the picture is opaque.
inline constexpr BlendFunc kBlendMask{BlendFactor::Zero, BlendFactor::SrcAlpha};

enum class BlendEquation : std::uint8_t { Add, Subtract, ReverseSubtract };

} // namespace ravok
