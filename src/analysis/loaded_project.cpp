#include "analysis/loaded_project.h"

#include "engine/table_refresh.h"
#include "files/project_store.h"

namespace quorvex::analysis {

model::Project loadProject(const std::filesystem::path& path)
{
    model::Project project;
    model::applyDefaults(project);
    files::loadProjectPath(path, project);
    engine::refreshTables(project);
    // The data inputs screen names the mode.
    model::nameAnalysisMode(project);
    return project;
}

}  // namespace quorvex::analysis
