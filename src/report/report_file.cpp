#include "report/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/file_errors.h"

namespace quorvex::report {
namespace {

// Writes every byte, going on after partial and interrupted writes; false (with errno
// set) when the file system refuses.
bool writeAll(files::FileSystem& fileSystem, int descriptor, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const long count = fileSystem.writeSome(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

ReportFile::ReportFile(std::string target, files::FileSystem& fileSystem)
    : fileSystem_(fileSystem), target_(std::move(target))
{
    // Beside the target, so that the rename stays within one file system; the process
    // number and a count keep two programs (or two tries) from sharing one.
    for (int attempt = 0; descriptor_ < 0; ++attempt) {
        temporary_ = target_ + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && (errno != EEXIST || attempt == 99)) files::raiseFromErrno(errno, "creating " + target_);
    }
}

ReportFile::~ReportFile()
{
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    ::unlink(temporary_.c_str());
}

void ReportFile::commit()
{
    const bool written = writeAll(fileSystem_, descriptor_, buffer_.str()) && fileSystem_.flushToDisk(descriptor_) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor_) == 0;
    const int closeError = errno;
    descriptor_ = -1;
    if (written && closed && std::rename(temporary_.c_str(), target_.c_str()) == 0) return;
    const int error = !written ? writeError : !closed ? closeError : errno;
    ::unlink(temporary_.c_str());
    files::raiseFromErrno(error, "writing " + target_);
}

}  // namespace quorvex::report
