#pragma once

namespace ravok {

/// Frees the cached skeletons and pictures that no node shows any more.
void releaseUnusedResources();

} // namespace ravok
