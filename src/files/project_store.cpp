/*
 * Turns typed names into host paths and moves a project between a host file and memory. The
 * typed-name functions run the name through locate and pass the result on to the path functions,
 * which make their own checks because they can also be called directly. Failures leave as raised
 * run-time errors, so a normal return means that the load or save went through.
 */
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
    // Tested before the folder is looked at, so a leaf of ".." gives "Bad file name" even when its
    // folder is missing too.
    if (name.leaf.empty() || name.leaf == "." || name.leaf == "..")
        raise(model::errorNumber::badFileName, "no file name after the folder");
    if (name.leaf.find_first_of("*?") != std::string::npos)
        raise(model::errorNumber::badFileName, "a file name holds no * or ?");
    // The leaf stays empty until the folder is known to exist, because findFile looks for the name
    // inside that folder.
    FileTarget target{resolveFolder(name.folder), {}};
    std::error_code error;
    // With an error code passed in, a failed lookup returns false instead of throwing, so it too
    // ends as "Path not found".
    if (!fs::is_directory(target.folder, error))
        raise(model::errorNumber::pathNotFound, "no folder " + target.folder.string());
    target.leaf = findFile(target.folder, name.leaf);
    return target;
}

}  // namespace

void loadProjectFile(std::string_view typedName, FileSystem& fileSystem, model::Project& project)
{
    loadProjectPath(locate(typedName, fileSystem).path(), project);
}

void saveProjectFile(std::string_view typedName, FileSystem& fileSystem, const model::Project& project)
{
    saveProjectPath(locate(typedName, fileSystem).path(), fileSystem, project);
}

void loadProjectPath(const std::filesystem::path& path, model::Project& project)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) raise(model::errorNumber::fileNotFound, "no file " + path.string());
    // Checked before opening: opening a named pipe could wait for a writer, and a folder may open
    // and fail only when read.
    if (!fs::is_regular_file(status))
        raise(model::errorNumber::badFileName, path.string() + " is a folder or a device, not a file");
    std::ifstream input(path, std::ios::binary);
    if (!input) raiseFromErrno(errno, "opening " + path.string());
    readProjectFile(input, project);
}

void saveProjectPath(const std::filesystem::path& path, FileSystem& fileSystem, const model::Project& project)
{
    std::error_code error;
    if (fs::is_directory(path, error)) raise(model::errorNumber::badFileName, path.string() + " is a folder");
    // A bare name such as "A.DTA" has an empty parent path, which names no folder, so "." is
    // tested in its place.
    if (!fs::is_directory(path.has_parent_path() ? path.parent_path() : fs::path("."), error))
        raise(model::errorNumber::pathNotFound, "no folder " + path.parent_path().string());
    // The whole project is built in memory first, so an error from the writer comes before
    // ReplacingFile has touched the folder.
    std::ostringstream bytes;
    writeProjectFile(project, bytes);
    ReplacingFile file(path, fileSystem);
    file.commit(bytes.str());
}

}  // namespace quorvex::files
