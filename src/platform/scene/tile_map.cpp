/*
 * Turns a tile map file into a node with one child per layer. `create` loads the file and the tile
 * set's picture, then hands each layer its cells. The layer's constructor cuts out and flips the
 * tile of each filled cell and stores it as a quad, so drawing only passes the stored quads on.
 * The raw cells are kept beside them for `getTileAt`.
 */
#include "platform/scene/tile_map.h"

#include "platform/core/log.h"
#include "platform/files/tile_map_file.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"

namespace ravok {
namespace {

// The top bits of a cell say how its tile is mirrored.
constexpr std::uint32_t kFlippedX = 1u << 31;
constexpr std::uint32_t kFlippedY = 1u << 30;
constexpr std::uint32_t kFlippedDiagonally = 1u << 29;
// Bit 28 is in neither the number nor the flips, so it is dropped.
constexpr std::uint32_t kTileNumberMask = (1u << 28) - 1;

/// Where a tile is in the tile set's picture, in pixels from its top left; empty when the set has no such tile.
Rect tileRect(const TileMapFile::TileSet& set, const Texture& texture, std::uint32_t number) {
    const int stepX = set.tileWidth + set.spacing;
    const int stepY = set.tileHeight + set.spacing;
    // The last tile has no spacing after it, so one is added before dividing. With 32 pixel tiles,
    // margin 1 and spacing 2, a picture 68 wide gives (68 - 2 + 2) / 34 = 2 columns.
    const int columns = (texture.width() - 2 * set.margin + set.spacing) / stepX;
    const int rows = (texture.height() - 2 * set.margin + set.spacing) / stepY;
    const int index = static_cast<int>(number) - set.firstNumber;
    // A picture much smaller than its margins can make both counts negative and their product
    // positive, so the columns are checked on their own.
    if (index < 0 || columns < 1 || index >= columns * rows) {
        return {};
    }
    const int row = index / columns;
    return Rect(set.margin + index % columns * stepX, set.margin + row * stepY, set.tileWidth, set.tileHeight);
}

void mirror(Quad& quad, std::uint32_t cell) {
    // The diagonal swap has to come first. Followed by the X swap it turns the tile a quarter
    // clockwise; in the other order it would turn the other way.
    if (cell & kFlippedDiagonally) {
        std::swap(quad.topRight.uv, quad.bottomLeft.uv);
    }
    if (cell & kFlippedX) {
        std::swap(quad.topLeft.uv, quad.topRight.uv);
        std::swap(quad.bottomLeft.uv, quad.bottomRight.uv);
    }
    if (cell & kFlippedY) {
        std::swap(quad.topLeft.uv, quad.bottomLeft.uv);
        std::swap(quad.topRight.uv, quad.bottomRight.uv);
    }
}

} // namespace

TileLayer::TileLayer(const TileMapFile& map, std::vector<std::uint32_t> cells, Texture* texture)
    : m_columns(map.columns), m_rows(map.rows), m_cells(std::move(cells)), m_texture(texture) {
    const Size sheet = texture->size();
    for (int i = 0; i < m_columns * m_rows; ++i) {
        const Rect tile = tileRect(map.tileSet, *texture, m_cells[i] & kTileNumberMask);
        if (tile.isEmpty()) {
            continue;
        }
        // Cells run from the top row down while y goes up: with 20 columns and 10 rows, cell 45 is
        // column 5 of row 2, which is row 7 from the bottom.
        const int rowFromBottom = m_rows - 1 - static_cast<int>(i) / m_columns;
        const Vec2 corner(i % m_columns * map.cellWidth, rowFromBottom * map.cellHeight);
        const Rect uv(tile.minX() / sheet.width, tile.minY() / sheet.height, tile.size.width / sheet.width,
                      tile.size.height / sheet.height);
        mirror(m_quads.emplace_back(Quad::fromRect({corner, tile.size}, uv, Color4{})), m_cells[i]);
    }
}

std::uint32_t TileLayer::getTileAt(int column, int row) const {
    const bool inside = column >= 0 && column < m_columns && row >= 0 && row < m_rows;
    return inside ? m_cells[row * m_columns + column] & kTileNumberMask : 0;
}

void TileLayer::onDisplayedColorChanged() {
    for (Quad& quad : m_quads) {
        quad.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
    }
}

void TileLayer::draw(Renderer& renderer, const Affine& nodeToWorld) {
    renderer.drawQuads({.texture = m_texture}, m_quads, nodeToWorld);
}

TileMap* TileMap::create(const std::string& file) {
    std::optional<TileMapFile> data = TileMapFile::load(file);
    if (!data) {
        return nullptr;
    }
    Texture* texture = TextureCache::instance().addImage(data->tileSet.imageFile);
    if (!texture) {
        logMissing("file", data->tileSet.imageFile);
        return nullptr;
    }
    // Smoothing would bleed each tile's neighbours in the set into its edges.
    texture->setSmooth(false);

    auto* map = autoreleased<TileMap>();
    map->setContentSize(Size(data->columns * data->cellWidth, data->rows * data->cellHeight));
    for (TileMapFile::Layer& source : data->layers) {
        // Only the cells are moved out; the constructor still reads the map's measures and tile
        // set from `data`.
        auto* layer = autoreleased<TileLayer>(*data, std::move(source.cells), texture);
        layer->setContentSize(map->getContentSize());
        layer->setVisible(source.visible);
        layer->setOpacity(toChannel(source.opacity * 255.f));
        map->addChild(layer, map->getChildrenCount(), source.name);
    }
    return map;
}

} // namespace ravok
