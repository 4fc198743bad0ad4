#include "files/project_store.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "files/file_errors.h"
#include "files/host_names.h"
#include "files/project_file.h"
#include "files/replacing_file.h"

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
    if (!fs::is_directory(target.folder, error))
        raise(model::errorNumber::pathNotFound, "no folder " + target.folder.string());
    target.leaf = findFile(target.folder, name.leaf);
    return target;
}

}  // namespace

void loadProjectFile(std::string_view typedName, FileSystem& fileSystem, model::Project& project)
{
    const FileTarget target = locate(typedName, fileSystem);
    std::error_code error;
    const fs::file_status status = fs::status(target.path(), error);
    if (!fs::exists(status)) raise(model::errorNumber::fileNotFound, "no file " + target.path().string());
    if (!fs::is_regular_file(status))
        raise(model::errorNumber::badFileName, target.path().string() + " is a folder or a device, not a file");
    std::ifstream input(target.path(), std::ios::binary);
    if (!input) raiseFromErrno(errno, "opening " + target.path().string());
    readProjectFile(input, project);
}

void saveProjectFile(std::string_view typedName, FileSystem& fileSystem, const model::Project& project)
{
    const FileTarget target = locate(typedName, fileSystem);
    std::error_code error;
    if (fs::is_directory(target.path(), error))
        raise(model::errorNumber::badFileName, target.path().string() + " is a folder");
    std::ostringstream bytes;
    writeProjectFile(project, bytes);
    ReplacingFile file(target.path(), fileSystem);
    file.commit(bytes.str());
}

}  // namespace quorvex::files
