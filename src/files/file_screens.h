/*
 * Declares screen functions that take the app and return the next route.
 */
#pragma once

#include "shell/app.h"

namespace quorvex::files {

shell::Route listProjectFiles(shell::App& app);
shell::Route loadProject(shell::App& app);
shell::Route saveProject(shell::App& app);

}  // namespace quorvex::files
