// The staging files of the replacements under way, kept where a signal handler can reach
// them: a handler that ends the process at once removes them first, so that no signal
// leaves one behind.
#pragma once

#include <string>

namespace quorvex::files {

// Holds one staging file's path in the table for its lifetime. More staging files than
// the table holds at once are not held (the next replacement in their folder removes
// them as leftovers of a process that is gone).
class StagingEntry {
public:
    explicit StagingEntry(const std::string& path);
    StagingEntry(const StagingEntry&) = delete;
    StagingEntry& operator=(const StagingEntry&) = delete;
    ~StagingEntry();

private:
    int slot_ = -1;
};

// Removes every staging file now held. Safe to call from a signal handler.
void removeStagingFilesNow() noexcept;

}  // namespace quorvex::files
