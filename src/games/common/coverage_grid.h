#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace ravok {

class KZCanvas;
class Texture;

/// Keeps count of how much of a picture a tool has yet to pass over: hair to cut, dirt to brush off, colour to paint
/// on. There is a cell for each pixel whose alpha is not 0. Nothing is read back from the GPU, and the counts are
/// always up to date.
///
/// There are two counts. `clear` counts a square at each point that the tool is seen at, and a game's own measure of
/// "enough" applies to that. But the pen is often wider than the square, and leaves no gaps however fast it moves, so
/// `followPen` counts what the child really sees. Work that `looksDone` must end, or nothing shows what is left to do.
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

    /// Notes what the canvas's round pen has just covered; call it after each touch that the canvas is given. The
    /// canvas is stretched over the picture, as in `BrushedPicture`.
    void followPen(const KZCanvas& canvas);
    /// The cells that the pen has not been over.
    std::int64_t untouched() const { return m_untouched; }
    /// Whether the pen has missed no more than a few specks.
    bool looksDone() const { return looksDone(m_untouched, m_total); }
    /// The same for the sums of several grids.
    static bool looksDone(std::int64_t untouched, std::int64_t total);

    /// Makes every cell count again.
    void clonePixel();

private:
    struct Cell {
        bool painted : 1 = false;
        bool toClear : 1 = false;
        bool untouched : 1 = false;
    };

    /// Calls `visit` with the index of each cell within reach.
    template <class Visit>
    void forEachNear(Vec2 point, Reach reach, Visit visit) const;

    std::vector<Cell> m_cells;
    int m_width = 0;
    int m_height = 0;
    std::int64_t m_total = 0;
    std::int64_t m_remaining = 0;
    std::int64_t m_untouched = 0;
};

} // namespace ravok
