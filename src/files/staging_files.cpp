/*
 * Keeps a process-wide table of file paths that can be unlinked from a signal handler. A
 * StagingEntry claims a free slot when constructed and gives it back when destroyed; the slot's
 * atomic state tells removeStagingFilesNow whether its path may be used.
 */
#include "files/staging_files.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace quorvex::files {
namespace {

// A slot being filled is taken but not yet held, so a handler that interrupts the copy skips the
// half-written path.
enum SlotState : int { freeSlot, filling, held };

struct Slot {
    std::atomic<int> state{freeSlot};
    char path[PATH_MAX];
};

// A fixed table, so that a signal handler reads it without allocating or locking.
std::array<Slot, 64> table;

}  // namespace

StagingEntry::StagingEntry(const std::string& path)
{
    if (path.size() >= PATH_MAX) return;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Set again for each slot, because a failed exchange overwrites it with the state it
        // found.
        int expected = freeSlot;
        if (!table[i].state.compare_exchange_strong(expected, filling)) continue;
        std::memcpy(table[i].path, path.c_str(), path.size() + 1);
        // Stored only after the copy, so whoever sees held also sees the complete path with its
        // closing zero.
        table[i].state.store(held);
        slot_ = static_cast<int>(i);
        return;
    }
}

StagingEntry::~StagingEntry()
{
    if (slot_ >= 0) table[static_cast<std::size_t>(slot_)].state.store(freeSlot);
}

void removeStagingFilesNow() noexcept
{
    for (Slot& slot : table)
        if (slot.state.load() == held) ::unlink(slot.path);
}

}  // namespace quorvex::files
