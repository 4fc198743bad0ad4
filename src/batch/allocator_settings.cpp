#include "batch/allocator_settings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorvex::batch {

void settleAllocatorForBatch()
{
#if defined(__GLIBC__)
    // Fixed values also turn off glibc's own moving of the thresholds.
    constexpr int largestFromHeap = 64 << 20;
    constexpr int keptWhenFreed = 512 << 20;
    mallopt(M_MMAP_THRESHOLD, largestFromHeap);
    mallopt(M_TRIM_THRESHOLD, keptWhenFreed);
#endif
}

}  // namespace quorvex::batch
