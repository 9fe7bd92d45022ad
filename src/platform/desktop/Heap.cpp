#include "platform/desktop/Heap.h"

#include <malloc.h>

namespace platform {
namespace {

/// Blocks of this size, such as decoded pictures, go back to the system as soon as they are freed.
constexpr int kLargeBlockBytes = 256 * 1024;

}  // namespace

void KeepHeapSmall() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace platform
