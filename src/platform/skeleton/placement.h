#pragma once

#include "platform/core/affine.h"

namespace ravok {

/// Where a bone lies in its parent, or a picture on its bone.
struct Placement {
    Vec2 position;
    float rotation = 0.f; ///< Degrees, anticlockwise: nodes turn the other way.
    Vec2 scale{1.f, 1.f};

    Affine toAffine() const {
        return Affine::translation(position) * Affine::rotation(toRadians(rotation)) *
               Affine::scaling(scale.x, scale.y);
    }
};

} // namespace ravok
