// The recovery folder: a project with unsaved changes that New, Old, Quit, a restart or
// the end of the program would throw away is written there first, as a project file
// that loads like any other when its path is typed at "SELECTION".
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>

#include "files/file_system.h"
#include "model/project.h"

namespace quorvex::files {

// The newest files the folder keeps.
inline constexpr std::size_t recoveryFilesKept = 50;

// $XDG_STATE_HOME/quorvex/recovered, or $HOME/.local/state/quorvex/recovered when
// XDG_STATE_HOME is unset or not an absolute path, or (neither naming a folder: HOME
// unset, empty or relative) TMPDIR/quorvex-UID/recovered.
std::filesystem::path defaultRecoveryFolder();

// Writes the project into the folder (made when missing, 0700) through the safe replace,
// as a file for the user alone (0600) named by the local time and the title
// ("20261223-115207-DELIVERY-FLEET.DTA"), and then removes all but the newest
// recoveryFilesKept files of that naming. Returns the path written. Raises the run-time
// errors of a save, and error 70 for a folder that is not the user's alone to change.
std::filesystem::path writeRecoveryFile(const model::Project& project, const std::filesystem::path& folder,
                                        std::time_t when, FileSystem& fileSystem);

}  // namespace quorvex::files
