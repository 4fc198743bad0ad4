/*
 * Carries out the host operations through std::filesystem and the POSIX calls. Failures surface
 * differently: currentDirectory raises, freeSpace returns 0, and writeSome and flushToDisk leave
 * -1 and errno to the caller.
 */
#include "files/file_system.h"

#include <unistd.h>

#include "files/file_errors.h"

namespace quorvex::files {

std::filesystem::path FileSystem::currentDirectory() const
{
    std::error_code error;
    auto folder = std::filesystem::current_path(error);
    if (error) raiseFromErrno(error.value(), "the current directory");
    return folder;
}

std::uintmax_t FileSystem::freeSpace(const std::filesystem::path& folder) const
{
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return error ? 0 : space.available;
}

long FileSystem::writeSome(int descriptor, const char* bytes, std::size_t count)
{
    // May write fewer than count bytes, so a caller has to continue from the number returned.
    return static_cast<long>(::write(descriptor, bytes, count));
}

int FileSystem::flushToDisk(int descriptor) { return ::fsync(descriptor); }

FileSystem& hostFileSystem()
{
    static FileSystem host;
    return host;
}

}  // namespace quorvex::files
