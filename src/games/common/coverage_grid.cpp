#include "games/common/coverage_grid.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/texture_cache.h"

namespace ravok {

CoverageGrid::CoverageGrid(const std::string& pictureFile) {
    if (const Texture* picture = TextureCache::instance().addImage(pictureFile)) {
        *this = CoverageGrid(*picture);
    } else {
        logMissing("file", pictureFile);
    }
}

CoverageGrid::CoverageGrid(const Texture& picture) : m_width(picture.width()), m_height(picture.height()) {
    const Coverage* paint = picture.coverage();
    m_cells.reserve(static_cast<std::size_t>(m_width) * m_height);
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) {
            m_cells.push_back(paint && paint->isCovered(column, row) ? Cell::ToDo : Cell::Blank);
        }
    }
    m_total = m_remaining = std::ranges::count(m_cells, Cell::ToDo);
}

float CoverageGrid::shareLeft(std::int64_t remaining, std::int64_t total) {
    return total > 0 ? static_cast<float>(remaining) / static_cast<float>(total) : 0.f;
}

template <class Visit>
void CoverageGrid::forEachNear(Vec2 point, Reach reach, Visit visit) const {
    if (!(point.x >= 0.f && point.x <= 1.f && point.y >= 0.f && point.y <= 1.f)) {
        return;
    }
    const int x = static_cast<int>(static_cast<float>(m_width) * point.x);
    const int y = static_cast<int>(static_cast<float>(m_height) * point.y);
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
        if (m_cells[index] == Cell::ToDo) {
            m_cells[index] = Cell::Cleared;
            --m_remaining;
        }
    });
    return m_remaining < before;
}

bool CoverageGrid::hasPaintNear(Vec2 point, Reach reach) const {
    bool found = false;
    forEachNear(point, reach, [&](std::size_t index) { found = found || m_cells[index] != Cell::Blank; });
    return found;
}

void CoverageGrid::clonePixel() {
    std::ranges::replace(m_cells, Cell::Cleared, Cell::ToDo);
    m_remaining = m_total;
}

} // namespace ravok
