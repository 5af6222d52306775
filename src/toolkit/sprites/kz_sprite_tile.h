#pragma once

#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

/// Shows a rectangle of an image that repeats in both directions. The repeating belongs to the texture, which is
/// shared with every other user of the file.
class KZSpriteTile : public KZSprite {
public:
    /// Null when the file cannot be loaded.
    static KZSpriteTile* create(const std::string& file, const Rect& rect);
};

} // namespace ravok
