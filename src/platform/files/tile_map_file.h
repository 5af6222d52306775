#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ravok {

/// The content of a TMX file: an orthogonal map with one tile set. Lengths are in pixels.
struct TileMapFile {
    struct TileSet {
        std::string imageFile;
        int firstNumber = 1;
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
    };

    struct Layer {
        std::string name;
        bool visible = true;
        float opacity = 1.f;
        /// One for each cell of the map, row by row from the top.
        std::vector<std::uint32_t> cells;
    };

    /// Layers may be stored as XML, CSV or base 64 (plain, zlib or gzip). Anything else, like a missing or malformed
    /// file, is logged and gives nothing.
    static std::optional<TileMapFile> load(const std::string& file);

    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    TileSet tileSet;
    std::vector<Layer> layers;
};

} // namespace ravok
