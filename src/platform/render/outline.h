#pragma once

#include "platform/core/geometry.h"

#include <span>
#include <vector>

namespace ravok {

/// A convex polygon with few corners that lies in `box` and holds those of the points that do, each with `margin` to
/// spare along both axes. It starts as the box, and loses corners while that makes it markedly smaller.
std::vector<Vec2> outlineOf(std::span<const Vec2> points, float margin, const Rect& box);

} // namespace ravok
