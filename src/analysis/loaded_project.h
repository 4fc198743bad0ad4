// A project file loaded as the program's "Old.dta" loads it in a program just started:
// for the headless tools, which take the file by its host path.
#pragma once

#include <filesystem>
#include <optional>

#include "model/project.h"
#include "model/run_time_error.h"

namespace quorvex::analysis {

// The start-up defaults (labels, iteration and error limits), the file read into a project
// started afresh, and the table refresh pass, as the data inputs screen then shows it.
// A file that cannot be read, or whose refresh pass fails, throws model::RunTimeError
// with the number and message the program reports.
model::Project loadProject(const std::filesystem::path& path);

// Why the file that a save of the project writes would not load back: the run-time error
// of the save, of the load or of its refresh pass (a value that then grows past single
// precision is an overflow); nothing when it loads. An entry that would make the project
// unloadable is refused with it.
std::optional<model::RunTimeError> reloadFault(const model::Project& project);

}  // namespace quorvex::analysis
