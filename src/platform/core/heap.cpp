#include "platform/core/heap.h"

#include <malloc.h>

namespace ravok::heap {

void returnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 512 * 1024;
    // Enough that what a frame allocates and frees does not go to the system and back each time.
    constexpr int kSpareBytes = 2 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

void trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace ravok::heap
