// The host operations behind the project files and the directory listing. The program
// uses the one host file system; tests derive from it to work in a folder of their own
// or to make a write fail part-way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace quorvex::files {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The folder that names without a folder of their own lie in.
    virtual std::filesystem::path currentDirectory() const;
    // Bytes free for the user on the file system that holds the folder.
    virtual std::uintmax_t freeSpace(const std::filesystem::path& folder) const;
    // One write to an open file, as the host's write(2): the bytes written, or -1 with
    // errno set.
    virtual long writeSome(int descriptor, const char* bytes, std::size_t count);
    // Flushes an open file to the disk, as fsync(2): 0, or -1 with errno set.
    virtual int flushToDisk(int descriptor);
};

// The host file system that the program runs on.
FileSystem& hostFileSystem();

}  // namespace quorvex::files
