#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/vertex.h"
#include "platform/scene/node.h"

namespace ravok {

class Texture;
struct TileMapFile;

/// One layer of a tile map, drawn in one call.
class TileLayer : public Node {
public:
    TileLayer(const TileMapFile& map, std::vector<std::uint32_t> cells, Texture* texture);

    /// The number of the tile in that cell, counting rows from the top; 0 for an empty cell or one outside the map.
    std::uint32_t getTileAt(int column, int row) const;

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    void onDisplayedColorChanged() override;

private:
    int m_columns;
    int m_rows;
    std::vector<std::uint32_t> m_cells;
    RefPtr<Texture> m_texture;
    std::vector<Quad> m_quads;
};

/// An orthogonal TMX map with one tile set. Its origin is its bottom left, and its children are its layers.
class TileMap : public Node {
public:
    /// Null, with a log line, when the file or its picture cannot be read, or it is another kind of map.
    static TileMap* create(const std::string& file);

    TileLayer* getLayer(std::string_view name) const { return getChildByName<TileLayer>(name); }
};

} // namespace ravok
