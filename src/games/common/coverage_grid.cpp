/*
 * Turns a picture into a grid of flags, one cell per pixel, and counts down as a tool passes over
 * the painted ones. `painted` stays fixed after construction, while `toClear` and `untouched` are
 * spent separately by `clear` and `followPen`. `m_remaining` and `m_untouched` must equal the
 * number of cells with those flags set, so a flag and its count change together. `clonePixel`
 * refills both from `painted`.
 */
#include "games/common/coverage_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/texture_cache.h"
#include "toolkit/canvas/kz_canvas.h"
#include "toolkit/canvas/kz_pen.h"

namespace ravok {
namespace {

// Slivers between strokes and tips at the edges, which a child does not take for work.
constexpr float kShareOfSpecks = 0.03f;

// Measures to the nearest point of the stretch, ends included. For a line from (0, 0) to (10, 0)
// and a point (13, 4), `along` stops at 1 and the gap is (3, 4), which is just within 5. A tap has
// no length and is measured from its start, which avoids dividing by zero.
bool isNearLine(Vec2 point, Vec2 from, Vec2 to, float distance) {
    const Vec2 line = to - from;
    const Vec2 offset = point - from;
    const float lengthSquared = line.dot(line);
    const float along = lengthSquared > 0.f ? std::clamp(offset.dot(line) / lengthSquared, 0.f, 1.f) : 0.f;
    const Vec2 gap = offset - line * along;
    return gap.dot(gap) <= distance * distance;
}

/// The first of `count` cells of that size within `margin` of the stretch from `a` to `b`, and the one after the last.
std::pair<int, int> cellsAlong(float a, float b, float margin, float cellSize, int count) {
    // The clamp comes before the cast, since converting a float that does not fit an int is
    // undefined.
    const auto cellAt = [&](float place) {
        return static_cast<int>(std::fmin(std::fmax(place / cellSize, 0.f), static_cast<float>(count)));
    };
    // With 30, 50, a margin of 10 and cells of 10, this gives 2 and 7, so cells 2 to 6 are looked
    // at.
    return {cellAt(std::min(a, b) - margin), cellAt(std::max(a, b) + margin + cellSize)};
}

} // namespace

CoverageGrid::CoverageGrid(const std::string& pictureFile) {
    if (const Texture* picture = TextureCache::instance().addImage(pictureFile)) {
        *this = CoverageGrid(*picture);
    } else {
        logMissing("file", pictureFile);
    }
}

CoverageGrid::CoverageGrid(const Texture& picture) : m_width(picture.width()), m_height(picture.height()) {
    // Without coverage data this is null; every cell is then unpainted and the total is 0.
    const Coverage* paint = picture.coverage();
    m_cells.reserve(static_cast<std::size_t>(m_width) * m_height);
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) {
            m_cells.push_back({.painted = paint && paint->isCovered(column, row)});
        }
    }
    m_total = std::ranges::count_if(m_cells, [](Cell cell) { return cell.painted; });
    // Must follow the counting, as it copies `m_total` into both running counts.
    clonePixel();
}

float CoverageGrid::shareLeft(std::int64_t remaining, std::int64_t total) {
    // An empty total gives 0, which also makes `looksDone` true.
    return total > 0 ? static_cast<float>(remaining) / static_cast<float>(total) : 0.f;
}

template <class Visit>
void CoverageGrid::forEachNear(Vec2 point, Reach reach, Visit visit) const {
    // Written as a negation so that NaN, which fails every comparison, is turned away too.
    if (!(point.x >= 0.f && point.x <= 1.f && point.y >= 0.f && point.y <= 1.f)) {
        return;
    }
    const int x = static_cast<int>(static_cast<float>(m_width) * point.x);
    const int y = static_cast<int>(static_cast<float>(m_height) * point.y);
    // In a picture 100 wide, x 0.5 with a reach of 2 visits columns 48 to 52, and x 1 only 98 and
    // 99.
    const int lastColumn = std::min(x + reach.columns, m_width - 1);
    const int lastRow = std::min(y + reach.rows, m_height - 1);
    for (int row = std::max(y - reach.rows, 0); row <= lastRow; ++row) {
        for (int column = std::max(x - reach.columns, 0); column <= lastColumn; ++column) {
            visit(static_cast<std::size_t>(row) * m_width + column);
        }
    }
}

bool CoverageGrid::clear(Vec2 point, Reach reach) {
    const std::int64_t before = m_remaining;
    forEachNear(point, reach, [this](std::size_t index) {
        // Squares of successive touches overlap, so the flag is tested to count a cell once.
        if (m_cells[index].toClear) {
            m_cells[index].toClear = false;
            --m_remaining;
        }
    });
    return m_remaining < before;
}

bool CoverageGrid::hasPaintNear(Vec2 point, Reach reach) const {
    bool found = false;
    forEachNear(point, reach, [&](std::size_t index) { found = found || m_cells[index].painted; });
    return found;
}

void CoverageGrid::followPen(const KZCanvas& canvas) {
    // An empty grid has nothing untouched and leaves here, before its zero width would be divided
    // by below.
    if (m_untouched == 0 || !canvas.getPen()) {
        return;
    }
    const float radius = canvas.getPen()->getPenTextureSize() / 2.f;
    const Size size = canvas.getCanvasSize();
    const Size cellSize{size.width / static_cast<float>(m_width), size.height / static_cast<float>(m_height)};
    auto [from, to] = canvas.getLastTouchDrawLine();
    // The canvas measures y from the bottom and the rows run from the top: at a height of 100, 90
    // becomes 10.
    from.y = size.height - from.y;
    to.y = size.height - to.y;

    // The box around the stroke keeps the search small; the distance test below then rejects its
    // corners.
    const auto [firstColumn, endColumn] = cellsAlong(from.x, to.x, radius, cellSize.width, m_width);
    const auto [firstRow, endRow] = cellsAlong(from.y, to.y, radius, cellSize.height, m_height);
    for (int row = firstRow; row < endRow; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) * cellSize.height;
        for (int column = firstColumn; column < endColumn; ++column) {
            Cell& cell = m_cells[static_cast<std::size_t>(row) * m_width + column];
            if (cell.untouched &&
                isNearLine({(static_cast<float>(column) + 0.5f) * cellSize.width, y}, from, to, radius)) {
                cell.untouched = false;
                --m_untouched;
            }
        }
    }
}

bool CoverageGrid::looksDone(std::int64_t untouched, std::int64_t total) {
    // Of 1000 cells, 30 may be left untouched, but not 31.
    return shareLeft(untouched, total) <= kShareOfSpecks;
}

void CoverageGrid::clonePixel() {
    for (Cell& cell : m_cells) {
        cell.toClear = cell.untouched = cell.painted;
    }
    m_remaining = m_untouched = m_total;
}

} // namespace ravok
