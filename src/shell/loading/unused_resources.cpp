#include "shell/loading/unused_resources.h"

#include "platform/core/heap.h"
#include "platform/render/texture_cache.h"
#include "toolkit/skeleton/kz_skeleton_data_cache.h"

namespace ravok {

void releaseUnusedResources() {
    // Skeletons first, as they hold their atlas pages.
    KZSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    TextureCache::instance().removeUnusedTextures();
    heap::trim();
}

} // namespace ravok
