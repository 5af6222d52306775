#pragma once

#include "platform/core/geometry.h"
#include "platform/render/pixel_rect.h"

#include <cstdint>
#include <vector>

namespace ravok {

class Image;

/// Where a picture has paint on it, at one bit a pixel. The renderer uses it to leave out pixels that would change
/// nothing, and hit tests use it in place of reading a texture back. Rows count as in the image.
class Coverage {
public:
    Coverage() = default;
    explicit Coverage(const Image& image);

    /// Every pixel has alpha 255.
    bool isOpaque() const { return m_opaque; }
    /// The smallest rectangle that holds every pixel whose alpha is not 0.
    const PixelRect& bounds() const { return m_bounds; }
    /// For a large picture with large holes (a frame, a foreground): rectangles that do not overlap and hold all its
    /// paint with a pixel to spare. Empty when bounds() is about as tight.
    const std::vector<PixelRect>& patches() const { return m_patches; }
    /// Whether that pixel's alpha is not 0; false outside the picture.
    bool isCovered(int x, int y) const;
    /// The corners of a convex polygon within `region` that holds all that a filter reaching `margin` pixels can show
    /// of the paint. It is worked out once for each region, and is valid until the next call.
    const std::vector<Vec2>& outline(const PixelRect& region, int margin) const;

private:
    struct Outline {
        PixelRect region;
        int margin = 0;
        std::vector<Vec2> corners;
    };

    /// The middles of the first and the last painted pixel of each row.
    std::vector<Vec2> rowEnds(const PixelRect& area) const;
    void findPatches(int width, int height);
    bool hasPaint(const PixelRect& area) const;

    std::vector<PixelRect> m_patches;
    mutable std::vector<Outline> m_outlines;
    PixelRect m_bounds;
    bool m_opaque = false;
    int m_wordsPerRow = 0;
    std::vector<std::uint64_t> m_bits; ///< Empty for an opaque picture.
};

} // namespace ravok
