#include "files/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_errors.h"

namespace quorvex::files {
namespace {

namespace fs = std::filesystem;

void flushFolder(const fs::path& folder)
{
    // The rename is done; a folder that cannot be flushed (some file systems refuse)
    // does not undo it.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

ReplacingFile::ReplacingFile(fs::path target, FileSystem& fileSystem)
    : fileSystem_(fileSystem), target_(std::move(target))
{
    // A hidden name of its own in the target's folder, so that the rename stays on one
    // disk and the listing does not show it; the process number and a count keep two
    // programs (or two tries) from sharing one.
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    const std::string leaf = target_.filename().string();
    for (int attempt = 0; descriptor_ < 0; ++attempt) {
        temporary_ = folder / ("." + leaf + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp");
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && (errno != EEXIST || attempt == 99))
            raiseFromErrno(errno, "creating a file in " + folder.string());
    }
}

ReplacingFile::~ReplacingFile()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!renamed_) ::unlink(temporary_.c_str());
}

void ReplacingFile::commit(const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const long count = fileSystem_.writeSome(descriptor_, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) raiseFromErrno(count < 0 ? errno : ENOSPC, "writing " + temporary_.string());
        done += static_cast<std::size_t>(count);
    }
    if (fileSystem_.flushToDisk(descriptor_) != 0) raiseFromErrno(errno, "flushing " + temporary_.string());
    const int closing = ::close(descriptor_);
    descriptor_ = -1;
    if (closing != 0) raiseFromErrno(errno, "closing " + temporary_.string());
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) raiseFromErrno(errno, "replacing " + target_.string());
    renamed_ = true;
    flushFolder(target_.parent_path().empty() ? fs::path(".") : target_.parent_path());
}

}  // namespace quorvex::files
