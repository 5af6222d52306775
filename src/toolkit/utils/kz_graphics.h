#pragma once

#include "platform/render/image.h"

#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace ravok {

/// Pixel work on images in memory. Pixels outside an image read as transparent and cannot be written.
class KZGraphics {
public:
    using Colors = std::span<const Color4>;

    KZGraphics() = delete;

    static void getPointColor(const Image& image, int x, int y, Color4& out) { out = image.pixel(x, y); }
    static void setPointColor(Image& image, int x, int y, Color4 color) { image.setPixel(x, y, color); }
    static Color4 getImagePointColor(const Image& image, int x, int y) { return image.pixel(x, y); }
    static void getImagePointColor(const Image& image, int x, int y, Color4& out) { out = image.pixel(x, y); }
    static void setImagePointColor(Image& image, int x, int y, Color4 color) { image.setPixel(x, y, color); }

    /// Whether the four channel differences to one of `others` add up to no more than `tolerance`.
    static bool color4BEqual(Color4 color, Colors others, int tolerance);
    static void blendAlpha(Image& image);
    static void unblendAlpha(Image& image) { image.unpremultiplyAlpha(); }

    /// A paint bucket: spreads from `seed` until it meets a boundary colour. It does not spread into the image's
    /// outermost rows and columns.
    static void fillColor(Image& image, Vec2 seed, Color4 fill, Colors boundaries, int tolerance);
    static void fillColor(Image& image, Vec2 seed, Color4 fill, Color4 boundary, int tolerance);
    /// Fills along a row from the point to the right, or from the pixel before it to the left. Answers how many.
    static int fillLine(Image& image, Vec2 point, Color4 fill, Colors boundaries, bool leftward, int tolerance);
    /// Adds a seed at the right end of every unfilled run of row `y` between the two columns.
    static void searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int xLeft, int xRight, int y, Color4 fill,
                              Colors boundaries, int tolerance);
};

} // namespace ravok
