#include "files/replacing_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <string>

#include "files/file_errors.h"

namespace quorvex::files {
namespace {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& target) { return target.parent_path().empty() ? fs::path(".") : target.parent_path(); }

void flushFolder(const fs::path& folder)
{
    // The rename is done; a folder that cannot be flushed (some file systems refuse)
    // does not undo it.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// The file a path names once its symbolic links are followed (as many as the host
// follows in one open). Only links of this user's (or root's) are followed: a link that
// another user planted in a shared folder must not aim the write at a file of ours.
fs::path resolvedTarget(fs::path target)
{
    constexpr int mostLinks = 40;
    for (int link = 0; link < mostLinks; ++link) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        if (info.st_uid != ::geteuid() && info.st_uid != 0)
            raise(fileError::permissionDenied, target.string() + " is a link that another user made: not followed");
        std::error_code error;
        const fs::path named = fs::read_symlink(target, error);
        if (error) raiseFromErrno(error.value(), "reading the link " + target.string());
        target = named.is_absolute() ? named : folderOf(target) / named;
    }
    raiseFromErrno(ELOOP, "following the links of " + target.string());
}

// The staging file's name holds at most this much of the target's, so that a target
// name as long as the host allows still leaves room for the rest.
constexpr std::size_t longestLeafPart = 200;

// 64 bits from the host's random source, in letters and digits.
std::string randomPart()
{
    std::random_device source;
    std::uint64_t bits = (std::uint64_t{source()} << 32) ^ source();
    constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (int i = 0; i < 13; ++i, bits /= alphabet.size()) text += alphabet[bits % alphabet.size()];
    return text;
}

std::string stagingName(const std::string& leaf)
{
    return "." + leaf.substr(0, longestLeafPart) + "." + std::to_string(::getpid()) + "-" + randomPart() + ".tmp";
}

bool allOf(std::string_view text, int (*kind)(int))
{
    return !text.empty() && std::ranges::all_of(text, [kind](char c) { return kind(static_cast<unsigned char>(c)); });
}

// The process that made a staging file of stagingName's form, or 0 for a name of
// another form.
pid_t ownerOfStaging(std::string_view name)
{
    constexpr std::string_view ending = ".tmp";
    if (!name.starts_with('.') || !name.ends_with(ending)) return 0;
    const std::string_view stem = name.substr(0, name.size() - ending.size());
    const std::size_t dash = stem.rfind('-');
    const std::size_t point = dash == std::string_view::npos ? dash : stem.rfind('.', dash);
    if (point == std::string_view::npos || point == 0) return 0;
    const std::string_view process = stem.substr(point + 1, dash - point - 1);
    if (!allOf(process, std::isdigit) || !allOf(stem.substr(dash + 1), std::isalnum) || process.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(process)));
}

// A save that was killed (SIGKILL, a power cut) leaves its staging file behind; the next
// replacement in the folder removes those of this user whose process is gone. A process
// still running, another program's save among them, keeps its own.
void removeLeftoverStaging(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const pid_t owner = ownerOfStaging(entry->path().filename().string());
        if (owner <= 0 || owner == ::getpid()) continue;
        struct stat info {};
        if (::kill(owner, 0) != 0 && errno == ESRCH && ::lstat(entry->path().c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(entry->path().c_str());
    }
}

void writeAll(int descriptor, const char* bytes, std::size_t count, off_t offset, const fs::path& name)
{
    for (std::size_t done = 0; done < count;) {
        const ssize_t written = ::pwrite(descriptor, bytes + done, count - done, offset + static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) raiseFromErrno(written < 0 ? errno : ENOSPC, "writing " + name.string());
        done += static_cast<std::size_t>(written);
    }
}

// Closes a descriptor when it goes out of scope.
struct OpenFile {
    int descriptor;
    ~OpenFile()
    {
        if (descriptor >= 0) ::close(descriptor);
    }
};

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& target, FileSystem& fileSystem, mode_t newFileMode)
    : fileSystem_(fileSystem), target_(resolvedTarget(target))
{
    const fs::path folder = folderOf(target_);
    removeLeftoverStaging(folder);
    // A file that exists gets its own mode at the commit; until then no one else reads
    // the staging file.
    struct stat old {};
    const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? 0600 : newFileMode;
    constexpr int attempts = 100;
    for (int attempt = 1; descriptor_ < 0; ++attempt) {
        staging_ = folder / stagingName(target_.filename().string());
        // Held before it exists, so that a signal cannot come between the two.
        entry_.emplace(staging_.string());
        descriptor_ = ::open(staging_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor_ >= 0) break;
        const int failure = errno;
        entry_.reset();
        if (failure != EEXIST || attempt == attempts) raiseFromErrno(failure, "creating a file in " + folder.string());
    }
}

ReplacingFile::~ReplacingFile()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!done_) ::unlink(staging_.c_str());
}

void ReplacingFile::write(std::string_view bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const long count = fileSystem_.writeSome(descriptor_, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) raiseFromErrno(count < 0 ? errno : ENOSPC, "writing " + target_.string());
        done += static_cast<std::size_t>(count);
    }
}

void ReplacingFile::commit(std::string_view bytes)
{
    write(bytes);
    commit();
}

void ReplacingFile::commit()
{
    if (fileSystem_.flushToDisk(descriptor_) != 0) raiseFromErrno(errno, "flushing " + target_.string());
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists && S_ISREG(old.st_mode) && old.st_nlink > 1) {
        writeInPlace(old);
        ::unlink(staging_.c_str());
    } else {
        if (exists) takeOverAttributes(old);
        const int closing = ::close(descriptor_);
        descriptor_ = -1;
        if (closing != 0) raiseFromErrno(errno, "closing " + target_.string());
        if (::rename(staging_.c_str(), target_.c_str()) != 0) raiseFromErrno(errno, "replacing " + target_.string());
    }
    done_ = true;
    flushFolder(folderOf(target_));
}

// The old file's owner and group where the process may give them, and its permission
// bits (set-user and set-group only where the owner and the group are the old ones).
void ReplacingFile::takeOverAttributes(const struct stat& old)
{
    if (::fchown(descriptor_, old.st_uid, old.st_gid) != 0) ::fchown(descriptor_, static_cast<uid_t>(-1), old.st_gid);
    struct stat now {};
    mode_t mode = old.st_mode & 07777;
    if (::fstat(descriptor_, &now) == 0) {
        if (now.st_uid != old.st_uid) mode &= ~S_ISUID;
        if (now.st_gid != old.st_gid) mode &= ~S_ISGID;
    }
    ::fchmod(descriptor_, mode);
}

// Every link of the old file sees the new bytes: room for them is reserved first, so
// that a full disk refuses the save before a byte of the old file changes.
void ReplacingFile::writeInPlace(const struct stat& old)
{
    const OpenFile target{::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (target.descriptor < 0) raiseFromErrno(errno, "opening " + target_.string());
    struct stat now {};
    if (::fstat(target.descriptor, &now) != 0 || now.st_dev != old.st_dev || now.st_ino != old.st_ino)
        raise(fileError::deviceIoError, target_.string() + " changed while it was saved");
    struct stat staged {};
    if (::fstat(descriptor_, &staged) != 0) raiseFromErrno(errno, "reading " + staging_.string());
    const off_t size = staged.st_size;
    if (size > old.st_size) {
        const int reserved = ::posix_fallocate(target.descriptor, old.st_size, size - old.st_size);
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            raiseFromErrno(reserved, "making room in " + target_.string());
    }
    char chunk[1 << 16];
    for (off_t done = 0; done < size;) {
        const ssize_t count = ::pread(descriptor_, chunk, sizeof chunk, done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) raiseFromErrno(count < 0 ? errno : EIO, "reading " + staging_.string());
        writeAll(target.descriptor, chunk, static_cast<std::size_t>(count), done, target_);
        done += count;
    }
    if (::ftruncate(target.descriptor, size) != 0 || ::fsync(target.descriptor) != 0)
        raiseFromErrno(errno, "writing " + target_.string());
}

}  // namespace quorvex::files
