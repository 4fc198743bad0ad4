// A project file loaded as the program's "Old.dta" loads it: the screens, the headless
// tools and the tests all load through here.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/project.h"
#include "model/run_time_error.h"

namespace quorvex::analysis {

struct LoadedProject {
    model::Project read;       // as the file left it, before the refresh pass
    model::Project refreshed;  // after the refresh pass, the mode named as the data inputs screen names it
};

// Reads a project file into a project started afresh that keeps the controls and the
// labels of the one in memory, then runs the table refresh pass that ends the load on a
// copy: a file whose figures the pass cannot compute is refused. The reader raises the
// file's errors; a fault of the refresh pass throws model::RunTimeError with its number
// and the message faultMessage gives for it (the engine's own when none is given).
LoadedProject loadAsOldDta(const model::Project& inMemory, const std::function<void(model::Project&)>& readFile,
                           const std::function<std::string(int)>& faultMessage = {});

// A project file by its host path loaded in a program just started (the start-up
// defaults in memory): the refreshed project, as the data inputs screen then shows it.
model::Project loadProject(const std::filesystem::path& path);

// Why the file that a save of the project writes would not load back: the run-time error
// of the save, of the load or of its refresh pass (a value that then grows past single
// precision is an overflow); nothing when it loads. An entry that would make the project
// unloadable is refused with it.
std::optional<model::RunTimeError> reloadFault(const model::Project& project);

}  // namespace quorvex::analysis
