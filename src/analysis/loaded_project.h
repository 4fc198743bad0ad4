// A project file loaded as the program's "Old.dta" loads it in a program just started:
// for the headless tools, which take the file by its host path.
#pragma once

#include <filesystem>

#include "model/project.h"

namespace quorvex::analysis {

// The start-up defaults (labels, iteration and error limits), the file read into a project
// started afresh, and the table refresh pass, as the data inputs screen then shows it.
// A file that cannot be read, or whose refresh pass fails, throws model::RunTimeError
// with the number and message the program reports.
model::Project loadProject(const std::filesystem::path& path);

}  // namespace quorvex::analysis
