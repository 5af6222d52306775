#pragma once

#include "platform/core/color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ravok {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), rows packed one after the other.
/// Decoded pictures have their top row first and premultiplied alpha. A plain value, usable on any thread.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    /// Larger pictures are refused, so that a damaged header cannot ask for gigabytes.
    static constexpr int kMaxSidePixels = 8192;

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file from the search path. A missing file is empty quietly, a damaged one with a log line.
    static std::optional<Image> load(const std::string& file);
    /// Decodes the bytes of a PNG or JPEG file; `name` is for the log.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, const std::string& name);

    /// Between these two calls, pictures decoded on the calling thread keep their colours as the file has them.
    static void setPremultiplyAlphaOff();
    static void setPremultiplyAlphaOn();

    /// Writes the pixels as they are (see unpremultiplyAlpha), atomically: as JPEG when the path ends in ".jpg" or
    /// ".jpeg", else as PNG. `dropAlpha` makes a PNG without an alpha channel. A failure is logged.
    bool saveToFile(const std::string& path, bool dropAlpha = false) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_bytes.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    std::span<std::uint8_t> bytes() { return m_bytes; }
    std::span<const std::uint8_t> bytes() const { return m_bytes; }

    /// The pixel in column `x` of row `y`; transparent outside the picture.
    Color4 pixel(int x, int y) const;
    /// Does nothing outside the picture.
    void setPixel(int x, int y, Color4 color);

    void flipVertically();
    void premultiplyAlpha();
    /// Divides the colours by alpha, as image files expect them.
    void unpremultiplyAlpha();

    bool operator==(const Image&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace ravok
