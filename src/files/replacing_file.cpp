#include "files/replacing_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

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

// The temporary file's name holds at most this much of the target's, so that a target
// name as long as the host allows still leaves room for the rest.
constexpr std::size_t longestLeafPart = 200;

std::string temporaryName(const std::string& leaf, pid_t process, int attempt)
{
    return "." + leaf.substr(0, longestLeafPart) + "." + std::to_string(process) + "-" + std::to_string(attempt) +
           ".tmp";
}

bool allDigits(std::string_view text)
{
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The process that made a temporary file of temporaryName's form, or 0 for a name of
// another form.
pid_t ownerOfTemporary(std::string_view name)
{
    constexpr std::string_view ending = ".tmp";
    if (!name.starts_with('.') || !name.ends_with(ending)) return 0;
    const std::string_view stem = name.substr(0, name.size() - ending.size());
    const std::size_t dash = stem.rfind('-');
    const std::size_t point = dash == std::string_view::npos ? dash : stem.rfind('.', dash);
    if (point == std::string_view::npos || point == 0) return 0;
    const std::string_view process = stem.substr(point + 1, dash - point - 1);
    if (!allDigits(process) || !allDigits(stem.substr(dash + 1)) || process.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(process)));
}

// A save that was killed (SIGKILL, a power cut) leaves its temporary file behind; the
// next replacement in the folder removes those whose process is gone. A process still
// running, another program's save among them, keeps its own.
void removeLeftoverTemporaries(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const pid_t owner = ownerOfTemporary(entry->path().filename().string());
        if (owner <= 0 || owner == ::getpid()) continue;
        std::error_code kindError;
        if (::kill(owner, 0) != 0 && errno == ESRCH && entry->is_regular_file(kindError))
            ::unlink(entry->path().c_str());
    }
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
    removeLeftoverTemporaries(folder);
    for (int attempt = 0; descriptor_ < 0; ++attempt) {
        temporary_ = folder / temporaryName(leaf, ::getpid(), attempt);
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
