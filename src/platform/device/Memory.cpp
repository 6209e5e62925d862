#include "platform/device/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dm {
namespace {

/// Well below the smallest picture a scene makes, and a fixed one: the allocator would otherwise raise it as
/// soon as such a block is freed, and let the next ones onto the heap.
constexpr int kLargeBlockBytes = 128 * 1024;

} // namespace

void KeepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

} // namespace dm
