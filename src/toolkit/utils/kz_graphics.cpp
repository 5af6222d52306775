/*
 * Compares colours, premultiplies alpha and flood-fills images in place. The fill keeps a stack of
 * seeds: each one is widened into a horizontal span, then the rows above and below that span are
 * scanned for further seeds. It ends when the stack is empty, which depends on painted pixels
 * comparing equal to the fill colour.
 */
#include "toolkit/utils/kz_graphics.h"

namespace ravok {

bool KZGraphics::color4BEqual(Color4 color, Colors others, int tolerance) {
    return std::ranges::any_of(others, [&](Color4 other) {
        return std::abs(color.r - other.r) + std::abs(color.g - other.g) + std::abs(color.b - other.b) +
                   std::abs(color.a - other.a) <=
               tolerance;
    });
}

void KZGraphics::blendAlpha(Image& image) {
    const std::span<std::uint8_t> bytes = image.bytes();
    for (std::size_t i = 0; i < bytes.size(); i += Image::kBytesPerPixel) {
        for (std::uint8_t& channel : bytes.subspan(i, 3)) {
            // The product is formed before the division, so little is lost: 200 at alpha 128
            // becomes 25600 / 255 = 100. Alpha itself stays, and a second run would darken the
            // pixels again.
            channel = static_cast<std::uint8_t>(channel * bytes[i + 3] / 255);
        }
    }
}

void KZGraphics::fillColor(Image& image, Vec2 seed, Color4 fill, Colors boundaries, int tolerance) {
    if (image.isEmpty()) {
        return;
    }
    const Rect pixels{0.f, 0.f, static_cast<float>(image.width() - 1), static_cast<float>(image.height() - 1)};
    std::vector<Vec2> seeds{pixels.clamp(seed)};
    while (!seeds.empty()) {
        const Vec2 point = seeds.back();
        seeds.pop_back();
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        // The leftward count leaves out the seed's pixel and the rightward count includes it,
        // hence the -1. From x 5, counts of 2 and 4 give columns 3 to 8.
        const int xLeft = x - fillLine(image, point, fill, boundaries, true, tolerance);
        const int xRight = x + fillLine(image, point, fill, boundaries, false, tolerance) - 1;
        searchNewSeed(image, seeds, xLeft, xRight, y - 1, fill, boundaries, tolerance);
        searchNewSeed(image, seeds, xLeft, xRight, y + 1, fill, boundaries, tolerance);
    }
}

void KZGraphics::fillColor(Image& image, Vec2 seed, Color4 fill, Color4 boundary, int tolerance) {
    fillColor(image, seed, fill, Colors(&boundary, 1), tolerance);
}

int KZGraphics::fillLine(Image& image, Vec2 point, Color4 fill, Colors boundaries, bool leftward, int tolerance) {
    const int start = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    if (start >= image.width()) {
        return start - image.width();
    }
    const int step = leftward ? -1 : 1;
    int count = 0;
    for (int x = leftward ? start - 1 : start; leftward ? x > 0 : x < image.width() - 1; x += step, ++count) {
        if (!image.contains(x, y) || color4BEqual(image.pixel(x, y), boundaries, tolerance)) {
            break;
        }
        image.setPixel(x, y, fill);
    }
    return count;
}

void KZGraphics::searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int xLeft, int xRight, int y, Color4 fill,
                               Colors boundaries, int tolerance) {
    if (y <= 0 || y >= image.height() - 1) {
        return;
    }
    bool inRun = false;
    for (int x = xLeft; x <= xRight; ++x) {
        const Color4 color = image.pixel(x, y);
        const bool fillable = color != fill && !color4BEqual(color, boundaries, tolerance);
        // A run that stops inside the span puts its seed one column past its end. For a run from 3
        // to 5 with a boundary at 6, the seed is 6: fillLine goes left from 5 and counts nothing
        // to the right.
        if (fillable ? x == xRight : inRun) {
            seeds.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
        inRun = fillable;
    }
}

} // namespace ravok
