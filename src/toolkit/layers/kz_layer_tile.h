#pragma once

#include <string>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

/// A layer that covers a grid, from its origin rightwards and up, with copies of one image.
class KZLayerTile : public KZLayer {
public:
    /// Null when the image cannot be loaded.
    static KZLayerTile* create(const std::string& file, float scale, int columns, int rows);

    bool init(const std::string& file, float scale, int columns, int rows);

    float getOneTileWidth() const { return m_tileSize.width; }
    float getOneTileHeight() const { return m_tileSize.height; }
    float getTileWidth() const { return static_cast<float>(m_columns) * m_tileSize.width; }
    float getTileHeight() const { return static_cast<float>(m_rows) * m_tileSize.height; }
    const std::string& getTileSpriteFileName() const { return m_file; }

private:
    using KZLayer::init;

    std::optional<Rect> initContentRectInWorldEdge() const override;

    std::string m_file;
    Size m_tileSize;
    int m_columns = 0;
    int m_rows = 0;
};

} // namespace ravok
