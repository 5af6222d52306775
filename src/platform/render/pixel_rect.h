/*
 * Does the arithmetic on pixel rectangles, which are stored as a low corner and a size.
 */
#pragma once

#include <algorithm>

namespace ravok {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    // Also true for negative sizes, which grown gives when its margin is negative enough.
    bool isEmpty() const { return width <= 0 || height <= 0; }
    int area() const { return width * height; }
    PixelRect grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    /// An empty rectangle adds nothing.
    PixelRect united(const PixelRect& other) const {
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        const int left = std::min(x, other.x);
        const int low = std::min(y, other.y);
        // The size comes from the far edges: x from 0 to 4 and from 6 to 8 unite to a width of 8.
        return {left, low, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - low};
    }

    // Rectangles that do not meet get a size of 0, not a negative one: x from 0 to 4 and from 6 to
    // 8 gives max(0, 4 - 6) = 0.
    PixelRect intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int low = std::max(y, other.y);
        return {left, low, std::max(0, std::min(x + width, other.x + other.width) - left),
                std::max(0, std::min(y + height, other.y + other.height) - low)};
    }
};

} // namespace ravok
