#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/skeleton/placement.h"

namespace ravok {

struct AtlasRegion;

/// What a slot shows: a picture, a picture on a mesh, or an invisible hit shape.
struct Attachment {
    enum class Kind { Region, Mesh, Polygon };

    /// A picture stretched to `size` and centred on the placement.
    static Attachment makeRegion(std::string name, const AtlasRegion& region, const Placement& placement, Size size);

    Kind kind = Kind::Polygon;
    std::string name;
    const AtlasRegion* region = nullptr; ///< Null for a polygon.
    /// In the bone's space: a region's corners (before trimming), a mesh's vertices or a polygon's outline.
    std::vector<Vec2> points;

    // Regions only.
    Placement placement;
    Size size;
    /// Takes the unit square to where the atlas region's pixels lie in the bone's space.
    Affine pixelsToBone;

    // Meshes only.
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;
};

} // namespace ravok
