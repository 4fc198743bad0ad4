// A file that replaces another whole or not at all: the bytes go to a temporary file
// in the target's folder, which is flushed to the disk and only then renamed over the
// target. Until then the target stays exactly as it was; a failure, or a replacement
// that is never committed, removes the temporary file. The temporary file is hidden
// (".NAME.<process>-<try>.tmp"), so that no listing shows it, and one that a killed
// process left behind is removed by the next replacement in the same folder.
#pragma once

#include <filesystem>
#include <string>

#include "files/file_system.h"

namespace quorvex::files {

class ReplacingFile {
public:
    // Removes the temporaries of processes that are gone from the target's folder and
    // creates its own; a run-time error when the folder refuses it.
    ReplacingFile(std::filesystem::path target, FileSystem& fileSystem);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    // Writes the bytes, flushes them and renames the temporary file over the target;
    // a run-time error ("Disk full" and the others) leaves the target untouched.
    void commit(const std::string& bytes);

private:
    FileSystem& fileSystem_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

}  // namespace quorvex::files
