#include "analysis/loaded_project.h"

#include "engine/table_refresh.h"
#include "files/project_store.h"

namespace quorvex::analysis {

model::Project loadProject(const std::filesystem::path& path)
{
    model::Project project;
    model::applyDefaults(project);
    files::loadProjectPath(path, project);
    project.dataState = model::DataState::project;
    project.keyIn = "N";
    engine::refreshTables(project);
    project.entryMode = model::EntryMode::itemOrPass;
    // The data inputs screen names the mode and enters editing.
    model::nameAnalysisMode(project);
    project.entryMode = model::EntryMode::editing;
    return project;
}

}  // namespace quorvex::analysis
