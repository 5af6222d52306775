/*
 * Works out where a region attachment lies in its bone's space: the corners of the untrimmed
 * picture, and a transform for the pixels the atlas kept.
 */
#include "platform/skeleton/attachment.h"

#include "platform/skeleton/atlas.h"

namespace ravok {

Attachment Attachment::makeRegion(std::string name, const AtlasRegion& region, const Placement& placement, Size size) {
    Attachment attachment;
    attachment.kind = Kind::Region;
    attachment.name = std::move(name);
    attachment.region = &region;
    attachment.placement = placement;
    attachment.size = size;

    const Affine pictureToBone = placement.toAffine() * Affine::translation(-size.centre());
    for (const Vec2 corner : {Vec2{}, Vec2{size.width, 0.f}, size.toVec2(), Vec2{0.f, size.height}}) {
        attachment.points.push_back(pictureToBone.apply(corner));
    }
    // A negative original height makes this stretch negative, which is all there is to a flip.
    const Affine stretch =
        Affine::scaling(size.width / region.originalSize.width, size.height / region.originalSize.height);
    // Applied from right to left. With width 200, original width 100, region width 40 and offset
    // 10, x from 0 to 1 becomes 0 to 40, then 10 to 50, then 20 to 100, and -80 to 0 once centred,
    // before the placement.
    attachment.pixelsToBone = pictureToBone * stretch * Affine::translation(region.offset) *
                              Affine::scaling(region.size.width, region.size.height);
    return attachment;
}

} // namespace ravok
