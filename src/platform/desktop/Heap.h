#pragma once

namespace platform {

/// Makes the allocator give memory back to the system early. Call it before any thread starts.
void KeepHeapSmall();

}  // namespace platform
