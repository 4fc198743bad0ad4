// Project files by the names users type: the file system side of loading and saving.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/file_system.h"
#include "model/project.h"

namespace quorvex::files {

// Reads the file that the typed name names into the project (which the caller has
// started afresh; see readProjectFile). Raises "Bad file name" (64) for a name that
// names no file (a folder, a pattern, nothing after the last separator), "Path not
// found" (76) for a missing folder, "File not found" (53) for a missing file, and the
// reader's errors.
void loadProjectFile(std::string_view typedName, FileSystem& fileSystem, model::Project& project);

// Writes the project under the typed name, replacing a file of that name. The bytes go
// to a temporary file in the same folder, which is flushed to the disk and only then
// renamed over the target, so that a failed save ("Disk full" and any other error)
// leaves an earlier file exactly as it was; the temporary file is removed.
void saveProjectFile(std::string_view typedName, FileSystem& fileSystem, const model::Project& project);

// The same for a file named by its host path, as the headless tools take it: no drive
// letters, "\" folders or letter-case matching.
void loadProjectPath(const std::filesystem::path& path, model::Project& project);
void saveProjectPath(const std::filesystem::path& path, FileSystem& fileSystem, const model::Project& project);

}  // namespace quorvex::files
