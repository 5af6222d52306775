#pragma once

// For this folder's source files only.

#include <box2d/box2d.h>

#include "platform/core/geometry.h"

namespace ravok {

inline b2Vec2 toBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 fromBox2d(const b2Vec2& vector) {
    return {vector.x, vector.y};
}

} // namespace ravok
