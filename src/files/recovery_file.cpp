#include "files/recovery_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_errors.h"
#include "files/project_file.h"
#include "files/replacing_file.h"

namespace quorvex::files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t longestTitlePart = 40;
constexpr const char* extension = ".DTA";

// The title as letters and digits joined by "-", so that the name is easy to type back.
std::string titlePart(const std::string& title)
{
    std::string part;
    for (const char character : title) {
        if (std::isalnum(static_cast<unsigned char>(character)) && static_cast<unsigned char>(character) < 128) {
            part += character;
        } else if (!part.empty() && part.back() != '-') {
            part += '-';
        }
        if (part.size() == longestTitlePart) break;
    }
    while (!part.empty() && part.back() == '-') part.pop_back();
    return part.empty() ? "UNTITLED" : part;
}

std::string timePart(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name of the folder's own naming: the time, "-" or ".", and the extension.
bool isRecoveryName(const std::string& name)
{
    const auto digits = [&](std::size_t from, std::size_t count) {
        return std::all_of(name.begin() + static_cast<long>(from), name.begin() + static_cast<long>(from + count),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    return name.size() > 16 && digits(0, 8) && name[8] == '-' && digits(9, 6) && name.ends_with(extension);
}

// Removes the oldest files of the folder's naming beyond the newest recoveryFilesKept.
void removeOldest(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (isRecoveryName(name) && entry->is_regular_file(error)) names.push_back(name);
    }
    if (names.size() <= recoveryFilesKept) return;
    std::ranges::sort(names);
    for (std::size_t i = 0; i + recoveryFilesKept < names.size(); ++i) fs::remove(folder / names[i], error);
}

}  // namespace

fs::path defaultRecoveryFolder()
{
    const fs::path recovered = fs::path("quorvex") / "recovered";
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && fs::path(state).is_absolute()) return fs::path(state) / recovered;
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "state" / recovered;
    // No home to keep it in: a folder of the user's own in the temporary folder, so that
    // a change is still kept (writeRecoveryFile refuses it when another user made it).
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    return (error ? fs::path("/tmp") : temporary) / ("quorvex-" + std::to_string(::geteuid())) / "recovered";
}

// Makes the folder and those above it that are missing, each for the user alone: the
// projects kept there are nobody else's to read.
void makePrivateFolders(const fs::path& folder)
{
    if (folder.empty() || fs::is_directory(folder)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) makePrivateFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        raiseFromErrno(errno, "making the recovery folder " + folder.string());
}

// The projects are written only into a folder of this user's that no one else may
// change: in a shared folder such as the temporary one, another user could have made it
// first to read them or to plant links.
void refuseForeignFolder(const fs::path& folder)
{
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) raiseFromErrno(errno, "the recovery folder " + folder.string());
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        raise(fileError::permissionDenied,
              "the recovery folder " + folder.string() + " is not a folder of this user's that only the user may change");
}

fs::path writeRecoveryFile(const model::Project& project, const fs::path& folder, std::time_t when,
                           FileSystem& fileSystem)
{
    std::error_code error;
    makePrivateFolders(folder);
    refuseForeignFolder(folder);
    const std::string stem = timePart(when);
    const std::string title = "-" + titlePart(project.projectTitle) + extension;
    fs::path target = folder / (stem + title);
    for (int copy = 2; fs::exists(target, error); ++copy) target = folder / (stem + "." + std::to_string(copy) + title);
    std::ostringstream bytes;
    writeProjectFile(project, bytes);
    ReplacingFile(target, fileSystem, 0600).commit(bytes.str());
    removeOldest(folder);
    return target;
}

}  // namespace quorvex::files
