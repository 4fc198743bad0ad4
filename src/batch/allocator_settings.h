// The C library's allocator set for a batch run: many threads each making and dropping
// blocks of tens or hundreds of kilobytes (JSON lines, pages, projects) for every project.
#pragma once

namespace quorvex::batch {

// Large blocks come from the heap rather than each from a mapping of its own, and freed
// memory stays with the process for the next project: mapping and unmapping (and giving
// back the top of a heap) makes every core running the process drop its address
// translations, which held -j far below as many processes. The memory held stays that
// of the projects under way at once. A no-op where the allocator has no such settings.
void settleAllocatorForBatch();

}  // namespace quorvex::batch
