#pragma once

#include "platform/render/vertex.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ravok {

/// Whether cutQuad can take it: a parallelogram of one colour that shows an upright or quarter-turned rectangle from
/// within its texture.
bool isCuttable(const Quad& quad);

/// The part of a cuttable quad whose texture coordinates lie in `uv`; nothing when there is none.
std::optional<Quad> cutQuad(const Quad& quad, const Rect& uv);

/// Whether the edges run along the axes. Only then do pieces cut from it meet without cracks.
bool isUpright(const Quad& quad);

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// The part of a cuttable quad that shows a convex polygon, whose corners are in pixels of its texture.
Mesh cutPolygon(const Quad& quad, std::span<const Vec2> corners, const Size& texture);

/// A parallelogram of one colour as a grid of cells of about the size `cell`, with every grid point moved.
Mesh warpQuad(const Quad& quad, const Size& cell, const std::function<Vec2(Vec2)>& move);

} // namespace ravok
