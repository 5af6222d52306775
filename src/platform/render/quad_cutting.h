#pragma once

#include "platform/render/vertex.h"

#include <optional>

namespace ravok {

/// Whether cutQuad can take it: a parallelogram of one colour that shows an upright or quarter-turned rectangle from
/// within its texture.
bool isCuttable(const Quad& quad);

/// The part of a cuttable quad whose texture coordinates lie in `uv`; nothing when there is none.
std::optional<Quad> cutQuad(const Quad& quad, const Rect& uv);

/// Whether the edges run along the axes. Only then do pieces cut from it meet without cracks.
bool isUpright(const Quad& quad);

} // namespace ravok
