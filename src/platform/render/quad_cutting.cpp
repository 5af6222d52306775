/*
 * Cuts a textured quad down to the part that shows a given piece of its texture, or splits it into
 * a mesh. The cuts turn texture coordinates into fractions of the quad's edges and let the quad
 * interpolate the rest. isCuttable is the precondition of cutQuad and cutPolygon: it makes sure
 * that the texture edges are neither empty nor slanted, so that dividing by their length is valid.
 */
#include "platform/render/quad_cutting.h"

namespace ravok {

namespace {

constexpr float kParallelTolerance = 0.01f;
constexpr float kMostCellsPerEdge = 64.f;

struct Range {
    float from = 0.f;
    float to = 1.f;
};

/// The fractions of an edge, whose texture coordinates run from `start` to `end` along one axis, that lie in `uv`.
Range rangeWithin(Vec2 start, Vec2 end, const Rect& uv) {
    // An edge of a cuttable quad changes along exactly one axis, so `length` is not 0.
    const auto axis = start.x != end.x ? &Vec2::x : &Vec2::y;
    const float length = end.*axis - start.*axis;
    // An edge from 0.25 to 0.75 with `uv` covering 0.5 to 1 gives a = 0.5 and b = 1.5, hence the
    // range 0.5 to 1. A mirrored edge swaps the order of a and b, which the min and max undo.
    const float a = (uv.origin.*axis - start.*axis) / length;
    const float b = (uv.origin.*axis + uv.size.toVec2().*axis - start.*axis) / length;
    return {std::max(std::min(a, b), 0.f), std::min(std::max(a, b), 1.f)};
}

bool runAlongTheAxes(Vec2 across, Vec2 up) {
    return ((across.y == 0.f && up.x == 0.f) || (across.x == 0.f && up.y == 0.f)) && across.cross(up) != 0.f;
}

} // namespace

bool isCuttable(const Quad& quad) {
    const auto& [corner, right, top, opposite] = quad;
    const Rect wholeTexture{0.f, 0.f, 1.f, 1.f};
    const Vec2 gap = right.position + top.position - corner.position - opposite.position;
    return corner.color == right.color && corner.color == top.color && corner.color == opposite.color &&
           std::abs(gap.x) + std::abs(gap.y) < kParallelTolerance && wholeTexture.contains(corner.uv) &&
           wholeTexture.contains(opposite.uv) && runAlongTheAxes(right.uv - corner.uv, top.uv - corner.uv) &&
           opposite.uv - top.uv == right.uv - corner.uv;
}

std::optional<Quad> cutQuad(const Quad& quad, const Rect& uv) {
    if (uv.contains(quad.bottomLeft.uv) && uv.contains(quad.topRight.uv)) {
        return quad;
    }
    const Range across = rangeWithin(quad.bottomLeft.uv, quad.bottomRight.uv, uv);
    const Range up = rangeWithin(quad.bottomLeft.uv, quad.topLeft.uv, uv);
    // The ranges touch or cross when the quad shows nothing of `uv`.
    if (across.from >= across.to || up.from >= up.to) {
        return std::nullopt;
    }
    return quad.part(across.from, across.to, up.from, up.to);
}

// Quarter turns and mirrored quads count as upright too; a quad without area does not.
bool isUpright(const Quad& quad) {
    return runAlongTheAxes(quad.bottomRight.position - quad.bottomLeft.position,
                           quad.topLeft.position - quad.bottomLeft.position);
}

Mesh cutPolygon(const Quad& quad, std::span<const Vec2> corners, const Size& texture) {
    const Vec2 across = quad.bottomRight.uv - quad.bottomLeft.uv;
    const Vec2 up = quad.topLeft.uv - quad.bottomLeft.uv;
    Mesh mesh;
    mesh.vertices.reserve(corners.size());
    mesh.indices.reserve(3 * corners.size());
    for (const Vec2 corner : corners) {
        const Vec2 offset = Vec2{corner.x / texture.width, corner.y / texture.height} - quad.bottomLeft.uv;
        // The texture edges are at right angles, so projecting onto them gives the fractions. With
        // `across` 0.5 long, an offset of 0.25 along it gives 0.25 * 0.5 / 0.25 = 0.5.
        mesh.vertices.push_back(quad.at(offset.dot(across) / across.dot(across), offset.dot(up) / up.dot(up)));
    }
    // Every other corner is cut off, round after round, which makes for much shorter inner edges than a fan has.
    const std::size_t count = corners.size();
    // Six corners give 0-1-2, 2-3-4 and 4-5-0 at step 1, then 0-2-4 at step 2. Fewer than three
    // corners give no triangles.
    for (std::size_t step = 1; 2 * step < count; step *= 2) {
        for (std::size_t first = 0; first + step < count; first += 2 * step) {
            const std::size_t last = first + 2 * step < count ? first + 2 * step : 0;
            for (const std::size_t index : {first, first + step, last}) {
                mesh.indices.push_back(static_cast<std::uint16_t>(index));
            }
        }
    }
    return mesh;
}

Mesh warpQuad(const Quad& quad, const Size& cell, const std::function<Vec2(Vec2)>& move) {
    const auto cellsAlong = [&](const Vertex& end, float cellLength) {
        // An edge of 250 with cells of 100 gets 3 cells. An infinite count is capped and NaN
        // becomes 1. At 64 cells a side there are 65 * 65 = 4225 vertices, which 16-bit indices
        // can address.
        const float cells = std::ceil(quad.bottomLeft.position.distance(end.position) / cellLength);
        return cells > 1.f ? static_cast<int>(std::min(cells, kMostCellsPerEdge)) : 1;
    };
    const int columns = cellsAlong(quad.bottomRight, cell.width);
    const int rows = cellsAlong(quad.topLeft, cell.height);
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int corner = static_cast<int>(mesh.vertices.size());
            Vertex& vertex =
                mesh.vertices.emplace_back(quad.at(static_cast<float>(column) / static_cast<float>(columns),
                                                   static_cast<float>(row) / static_cast<float>(rows)));
            vertex.position = move(vertex.position);
            if (row < rows && column < columns) {
                // The row above has not been added yet, but its indices are already known because
                // each row holds columns + 1 vertices.
                const int above = corner + columns + 1;
                for (const int index : {corner, corner + 1, above, above, corner + 1, above + 1}) {
                    mesh.indices.push_back(static_cast<std::uint16_t>(index));
                }
            }
        }
    }
    return mesh;
}

} // namespace ravok
