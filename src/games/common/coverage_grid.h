#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace ravok {

class Texture;

/// Keeps count of how much of a picture a tool has yet to pass over: hair to cut, dirt to brush off, colour to paint
/// on. There is a cell for each pixel whose alpha is not 0. Nothing is read back from the GPU, and the counts are
/// always up to date.
///
/// Points are fractions of the picture from its top left corner, as `GameCommonFunc::convertToPixel` gives them. One
/// outside the picture touches no cell.
class CoverageGrid {
public:
    /// How many cells a tool covers on each side of its point.
    struct Reach {
        int columns = 0;
        int rows = columns;
    };

    CoverageGrid() = default;
    /// A picture that cannot be loaded is reported, and has nothing to cover.
    explicit CoverageGrid(const std::string& pictureFile);
    /// Of a loaded picture; one that has been drawn into has nothing to cover.
    explicit CoverageGrid(const Texture& picture);

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::int64_t total() const { return m_total; }
    std::int64_t remaining() const { return m_remaining; }
    /// From 1 down to 0. A picture with nothing to cover is finished.
    float shareLeft() const { return shareLeft(m_remaining, m_total); }
    /// The same for the sums of several grids.
    static float shareLeft(std::int64_t remaining, std::int64_t total);

    /// Clears the cells within reach of the point, and says whether any was still to do.
    bool clear(Vec2 point, Reach reach);
    /// Whether the picture has paint within reach of the point, cleared or not.
    bool hasPaintNear(Vec2 point, Reach reach) const;
    /// Makes every cell count again.
    void clonePixel();

private:
    enum class Cell : std::uint8_t { Blank, ToDo, Cleared };

    /// Calls `visit` with the index of each cell within reach.
    template <class Visit>
    void forEachNear(Vec2 point, Reach reach, Visit visit) const;

    std::vector<Cell> m_cells;
    int m_width = 0;
    int m_height = 0;
    std::int64_t m_total = 0;
    std::int64_t m_remaining = 0;
};

} // namespace ravok
