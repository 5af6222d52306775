/*
 * Holds the transform operations that need trigonometry, a bounding box or a division.
 */
#include "platform/core/affine.h"

#include <array>

namespace ravok {

Affine Affine::rotation(float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0.f, 0.f};
}

Rect Affine::apply(const Rect& rect) const {
    // All four corners are needed, since after a rotation any of them may be the outermost.
    return Rect::bounding(std::array{apply(Vec2{rect.minX(), rect.minY()}), apply(Vec2{rect.maxX(), rect.minY()}),
                                     apply(Vec2{rect.minX(), rect.maxY()}), apply(Vec2{rect.maxX(), rect.maxY()})});
}

Affine Affine::inverse() const {
    const float det = determinant();
    if (!std::isnormal(det)) {
        return translation({-tx, -ty});
    }
    // For scale 2 and tx 6 the determinant is 4, and the new tx is -12 / 4 = -3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace ravok
