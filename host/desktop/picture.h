#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravok {

/// Pixels that the host shows itself: red, green, blue and straight alpha, top row first.
struct Picture {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Nothing when the file is missing or no PNG.
    static std::optional<Picture> loadPng(const std::string& path);
};

} // namespace ravok
