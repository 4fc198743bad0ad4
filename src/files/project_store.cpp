#include "files/project_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "files/file_errors.h"
#include "files/host_names.h"
#include "files/project_file.h"

namespace quorvex::files {
namespace {

namespace fs = std::filesystem;

// The typed name as an existing folder and the name of a file in it, which may not
// exist yet.
struct FileTarget {
    fs::path folder;
    std::string leaf;
    fs::path path() const { return folder / leaf; }
};

FileTarget locate(std::string_view typedName, FileSystem& fileSystem)
{
    const HostName name = mapTypedName(typedName, fileSystem.currentDirectory());
    if (name.leaf.empty() || name.leaf == "." || name.leaf == "..")
        raise(model::errorNumber::badFileName, "no file name after the folder");
    if (name.leaf.find_first_of("*?") != std::string::npos)
        raise(model::errorNumber::badFileName, "a file name holds no * or ?");
    FileTarget target{resolveFolder(name.folder), {}};
    std::error_code error;
    if (!fs::is_directory(target.folder, error)) raise(model::errorNumber::pathNotFound, "no folder " + target.folder.string());
    target.leaf = findFile(target.folder, name.leaf);
    return target;
}

// Closes the descriptor on every path out, and removes the temporary file unless the
// save got as far as renaming it.
class TemporaryFile {
public:
    explicit TemporaryFile(const FileTarget& target)
    {
        // A name of its own in the target's folder, so that the rename stays on one disk.
        for (int attempt = 0; descriptor_ < 0; ++attempt) {
            path_ = target.folder / ("." + target.leaf + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp");
            descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ < 0 && (errno != EEXIST || attempt == 99)) raiseFromErrno(errno, "creating a file in " + target.folder.string());
        }
    }
    ~TemporaryFile()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!renamed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(FileSystem& fileSystem, const std::string& bytes)
    {
        for (std::size_t done = 0; done < bytes.size();) {
            const long count = fileSystem.writeSome(descriptor_, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) raiseFromErrno(count < 0 ? errno : ENOSPC, "writing " + path_.string());
            done += static_cast<std::size_t>(count);
        }
        if (fileSystem.flushToDisk(descriptor_) != 0) raiseFromErrno(errno, "flushing " + path_.string());
        const int closing = ::close(descriptor_);
        descriptor_ = -1;
        if (closing != 0) raiseFromErrno(errno, "closing " + path_.string());
    }

    void renameOver(const fs::path& target)
    {
        if (::rename(path_.c_str(), target.c_str()) != 0) raiseFromErrno(errno, "replacing " + target.string());
        renamed_ = true;
    }

private:
    fs::path path_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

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

void loadProjectFile(std::string_view typedName, FileSystem& fileSystem, model::Project& project)
{
    const FileTarget target = locate(typedName, fileSystem);
    std::error_code error;
    const fs::file_status status = fs::status(target.path(), error);
    if (!fs::exists(status)) raise(model::errorNumber::fileNotFound, "no file " + target.path().string());
    if (!fs::is_regular_file(status)) raise(model::errorNumber::badFileName, target.path().string() + " is a folder or a device, not a file");
    std::ifstream input(target.path(), std::ios::binary);
    if (!input) raiseFromErrno(errno, "opening " + target.path().string());
    readProjectFile(input, project);
}

void saveProjectFile(std::string_view typedName, FileSystem& fileSystem, const model::Project& project)
{
    const FileTarget target = locate(typedName, fileSystem);
    std::error_code error;
    if (fs::is_directory(target.path(), error)) raise(model::errorNumber::badFileName, target.path().string() + " is a folder");
    std::ostringstream bytes;
    writeProjectFile(project, bytes);
    TemporaryFile temporary(target);
    temporary.write(fileSystem, bytes.str());
    temporary.renameOver(target.path());
    flushFolder(target.folder);
}

}  // namespace quorvex::files
