#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravok {

class Image;

/// Pixels that the host shows itself: red, green, blue and straight alpha, top row first.
struct Picture {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Picture from(Image image);
    /// Nothing, with a log line, when the file is missing or damaged.
    static std::optional<Picture> load(const std::string& path);
};

} // namespace ravok
