#include "platform/desktop/Heap.h"

#include <malloc.h>

namespace platform {
namespace {

/// Blocks of this size, such as decoded pictures, go back to the system as soon as they are freed.
constexpr int kLargeBlockBytes = 256 * 1024;

}  // namespace

void KeepHeapSmall() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // A heap for each thread would keep each one's slack as well.
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace platform
