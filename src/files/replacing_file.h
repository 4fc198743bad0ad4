// A file that replaces another whole or not at all, the one way every output of the
// program reaches the disk (saves, report files, pages, CSV files, recovery files).
//
// The bytes go to a staging file in the target's folder, flushed to the disk and only
// then renamed over the target; until then the target stays exactly as it was, and a
// failure, or a replacement that is never committed, removes the staging file.
//
// - The staging file is hidden, ".NAME.<process>-<random>.tmp", created exclusively and
//   never through a link (O_CREAT | O_EXCL), under a new random name while one is taken:
//   another user can neither predict it nor plant a link there. One that a killed
//   process left behind is removed by the next replacement in the same folder.
// - A target that is a symbolic link is resolved first: the file it names is replaced
//   and the link stays. A link that another user made (not root) is refused, not followed.
// - The replaced file keeps its permission bits, and its owner and group where the
//   process may give them.
// - A target with more than one hard link is written in place once the staging file
//   holds every byte and its room is reserved on the disk, so that every link sees the
//   new bytes.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_system.h"
#include "files/staging_files.h"

namespace quorvex::files {

class ReplacingFile {
public:
    // Removes the leftover staging files of processes that are gone from the target's
    // folder and creates its own; a run-time error when the folder refuses it. A target
    // that does not exist yet is made with newFileMode (less the umask).
    ReplacingFile(const std::filesystem::path& target, FileSystem& fileSystem, mode_t newFileMode = 0666);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    // The file that will be replaced: the target with its links resolved.
    const std::filesystem::path& target() const { return target_; }

    // Adds bytes to the staging file; a run-time error ("Disk full" and the others)
    // leaves the target untouched.
    void write(std::string_view bytes);
    // Flushes the staging file and puts it in place of the target.
    void commit();
    // Writes the bytes and commits them.
    void commit(std::string_view bytes);

private:
    void takeOverAttributes(const struct stat& old);
    void writeInPlace(const struct stat& old);

    FileSystem& fileSystem_;
    std::filesystem::path target_;
    std::filesystem::path staging_;
    std::optional<StagingEntry> entry_;
    int descriptor_ = -1;
    bool done_ = false;
};

}  // namespace quorvex::files
