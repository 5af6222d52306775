/*
 * Packs a picture's alpha into one bit per pixel and answers questions about its paint 64 pixels
 * at a time. The constructor walks the image once to fill the bits, the bounds and the opaque
 * flag, and only then looks for patches, because that search already asks hasPaint(). Queries clip
 * to the bounds first. An opaque picture gives up its bits, so code that indexes them has to test
 * m_opaque beforehand. Outlines are worked out on demand and kept in a mutable cache, so outline()
 * changes the object although it is const.
 */
#include "platform/render/coverage.h"

#include "platform/render/image.h"
#include "platform/render/outline.h"

#include <bit>

namespace ravok {

namespace {

constexpr int kBitsPerWord = 64;
constexpr int kPatchCellPixels = 32;
// Below this size, or when the patches leave out less than a fifth, the extra quads cost more than they save.
constexpr int kSmallestPatchedArea = 512 * 512;
constexpr float kLargestPatchedShare = 0.8f;
// More than an atlas has parts; only a region that keeps changing gets there.
constexpr std::size_t kMostOutlines = 128;

/// The bits from `first` up to, but not including, `last`, of which those outside the word are left out.
std::uint64_t bitRange(int first, int last) {
    // Shifting by 64 would be undefined, so a full word has its own case, and negative bits count
    // as 0. For example, bitRange(3, 6) sets bits 3, 4 and 5, and bitRange(-10, 70) sets all 64.
    const auto below = [](int bit) {
        return bit >= kBitsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << std::max(bit, 0)) - 1;
    };
    return below(last) & ~below(first);
}

/// Adds a run of cells, by making the patch above it taller if that is just as wide.
void addRun(std::vector<PixelRect>& patches, const PixelRect& run) {
    // Rows of cells come in order of y, so a patch can grow only while it ends exactly where the
    // new run begins.
    const auto above = std::ranges::find_if(patches, [&](const PixelRect& patch) {
        return patch.x == run.x && patch.width == run.width && patch.y + patch.height == run.y;
    });
    if (above != patches.end()) {
        above->height += run.height;
    } else {
        patches.push_back(run);
    }
}

} // namespace

// Rounded up so that each row starts on a new word: a width of 65 takes two.
Coverage::Coverage(const Image& image) : m_wordsPerRow((image.width() + kBitsPerWord - 1) / kBitsPerWord) {
    m_bits.reserve(static_cast<std::size_t>(m_wordsPerRow) * image.height());
    // The bounds start inside out, so that a picture without paint fails the test below and keeps
    // empty bounds.
    int left = image.width();
    int right = 0;
    int top = image.height();
    int bottom = 0;
    std::uint8_t commonAlpha = 255;
    const std::uint8_t* pixel = image.bytes().data();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); x += kBitsPerWord) {
            std::uint64_t word = 0;
            const int count = std::min(kBitsPerWord, image.width() - x);
            for (int bit = 0; bit < count; ++bit, pixel += Image::kBytesPerPixel) {
                commonAlpha &= pixel[3];
                word |= std::uint64_t{pixel[3] != 0} << bit;
            }
            m_bits.push_back(word);
            if (word != 0) {
                left = std::min(left, x + std::countr_zero(word));
                // One past the last painted pixel: if bit 5 is the highest set, 58 zeros lead and
                // this gives x + 6.
                right = std::max(right, x + kBitsPerWord - std::countl_zero(word));
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    if (right > left) {
        m_bounds = {left, top, right - left, bottom - top};
    }
    // An empty image never clears a bit of commonAlpha, so it has to be ruled out separately.
    m_opaque = commonAlpha == 255 && !image.isEmpty();
    if (m_opaque || m_bounds.isEmpty()) {
        // Assigning a new vector gives the memory back, which clear() would not.
        m_bits = std::vector<std::uint64_t>();
    } else if (m_bounds.area() >= kSmallestPatchedArea) {
        findPatches(image.width(), image.height());
    }
}

bool Coverage::isCovered(int x, int y) const {
    return hasPaint({x, y, 1, 1});
}

const std::vector<Vec2>& Coverage::outline(const PixelRect& region, int margin) const {
    for (const Outline& known : m_outlines) {
        if (known.region == region && known.margin == margin) {
            return known.corners;
        }
    }
    if (m_outlines.size() == kMostOutlines) {
        m_outlines.clear();
    }
    const Rect box{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.width),
                   static_cast<float>(region.height)};
    // rowEnds() returns the middles of pixels, so half a pixel more is needed to take in their
    // outer edges.
    const float reach = static_cast<float>(margin) + 0.5f;
    // The scan covers the grown region, since paint just outside can reach into it through the
    // filter.
    m_outlines.push_back({region, margin, outlineOf(rowEnds(region.grown(margin)), reach, box)});
    return m_outlines.back().corners;
}

std::vector<Vec2> Coverage::rowEnds(const PixelRect& area) const {
    const PixelRect inside = area.intersection(m_bounds);
    const int right = inside.x + inside.width;
    std::vector<Vec2> ends;
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        // These starting values make a row without paint fail the test below and add no points.
        int first = right;
        int last = -1;
        // Starts at the word that holds the left edge, so x may lie before it. With inside.x at
        // 70, x starts at 64 and the mask drops bits 0 to 5.
        for (int x = inside.x / kBitsPerWord * kBitsPerWord; x < right; x += kBitsPerWord) {
            const std::size_t index = static_cast<std::size_t>(y) * m_wordsPerRow + x / kBitsPerWord;
            const std::uint64_t mask = bitRange(inside.x - x, right - x);
            if (const std::uint64_t word = m_opaque ? mask : m_bits[index] & mask; word != 0) {
                first = std::min(first, x + std::countr_zero(word));
                last = x + kBitsPerWord - 1 - std::countl_zero(word);
            }
        }
        if (first <= last) {
            for (const int x : {first, last}) {
                ends.push_back({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            }
        }
    }
    return ends;
}

bool Coverage::hasPaint(const PixelRect& area) const {
    const PixelRect inside = area.intersection(m_bounds);
    if (inside.isEmpty() || m_opaque) {
        return !inside.isEmpty();
    }
    const int right = inside.x + inside.width;
    for (int word = inside.x / kBitsPerWord; word * kBitsPerWord < right; ++word) {
        const std::uint64_t mask = bitRange(inside.x - word * kBitsPerWord, right - word * kBitsPerWord);
        for (int y = inside.y; y < inside.y + inside.height; ++y) {
            if ((m_bits[static_cast<std::size_t>(y) * m_wordsPerRow + word] & mask) != 0) {
                return true;
            }
        }
    }
    return false;
}

void Coverage::findPatches(int width, int height) {
    int patchedArea = 0;
    for (int y = 0; y < height; y += kPatchCellPixels) {
        PixelRect run;
        // One cell past the right edge, which ends the last run.
        for (int x = 0; x < width + kPatchCellPixels; x += kPatchCellPixels) {
            const PixelRect cell =
                PixelRect{x, y, kPatchCellPixels, kPatchCellPixels}.intersection({0, 0, width, height});
            // Looking one pixel beyond the cell keeps the promised spare pixel: paint in column 32
            // alone also keeps the cell that ends at column 31.
            if (!cell.isEmpty() && hasPaint(cell.grown(1))) {
                run = run.isEmpty() ? cell : PixelRect{run.x, y, run.width + cell.width, cell.height};
            } else if (!run.isEmpty()) {
                addRun(m_patches, run);
                patchedArea += run.area();
                run = {};
            }
        }
    }
    if (static_cast<float>(patchedArea) > kLargestPatchedShare * static_cast<float>(m_bounds.area())) {
        m_patches = std::vector<PixelRect>();
    }
}

} // namespace ravok
