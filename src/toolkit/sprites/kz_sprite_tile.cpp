/*
 * Builds a sprite from a file and a rectangle, then sets smoothing and repeating on the texture
 * that loading supplied.
 */
#include "toolkit/sprites/kz_sprite_tile.h"

namespace ravok {

KZSpriteTile* KZSpriteTile::create(const std::string& file, const Rect& rect) {
    auto* sprite = createWithInit<KZSpriteTile>();
    if (!sprite->initWithFile(file, rect)) {
        return nullptr;
    }
    sprite->getTexture()->setSmooth(true);
    sprite->getTexture()->setRepeating(true);
    return sprite;
}

} // namespace ravok
