/*
 * Fills a layer with a grid of sprites that share one texture, and reports the area of that grid
 * as its content. The sizes are worked out once in init(), and the getters and the content
 * rectangle depend on them.
 */
#include "toolkit/layers/kz_layer_tile.h"

#include "platform/core/log.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/sprite.h"

namespace ravok {

KZLayerTile* KZLayerTile::create(const std::string& file, float scale, int columns, int rows) {
    return createWithInit<KZLayerTile>(file, scale, columns, rows);
}

bool KZLayerTile::init(const std::string& file, float scale, int columns, int rows) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        logMissing("file", file);
        return false;
    }
    m_file = file;
    m_tileSize = texture->size() * scale;
    m_columns = columns;
    m_rows = rows;

    Node* tiles = Node::create();
    addChild(tiles);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Sprite* tile = Sprite::createWithTexture(texture);
            // With the anchor at the corner, a position is the tile's lower left. A 64-pixel image
            // at scale 0.5 makes tiles 32 wide, so column 2 starts at 64.
            tile->setAnchorPoint({});
            tile->setScale(scale);
            tile->setPosition(static_cast<float>(column) * m_tileSize.width,
                              static_cast<float>(row) * m_tileSize.height);
            tiles->addChild(tile);
        }
    }
    return true;
}

std::optional<Rect> KZLayerTile::initContentRectInWorldEdge() const {
    // The tiles are plain sprites, not toolkit children, so the layer has to state their area
    // itself.
    return getNodeToWorldTransform().apply(Rect{0.f, 0.f, getTileWidth(), getTileHeight()});
}

} // namespace ravok
