#include "analysis/loaded_project.h"

#include <sstream>
#include <string>

#include "engine/table_refresh.h"
#include "files/project_file.h"
#include "files/project_store.h"
#include "model/finite_values.h"

namespace quorvex::analysis {
namespace {

// What Old.dta does once the file is read.
void finishLoad(model::Project& project)
{
    engine::refreshTables(project);
    // The data inputs screen names the mode.
    model::nameAnalysisMode(project);
}

}  // namespace

model::Project loadProject(const std::filesystem::path& path)
{
    model::Project project;
    model::applyDefaults(project);
    files::loadProjectPath(path, project);
    finishLoad(project);
    return project;
}

std::optional<model::RunTimeError> reloadFault(const model::Project& project)
{
    try {
        std::ostringstream saved;
        files::writeProjectFile(project, saved);
        std::istringstream file(saved.str());
        model::Project loaded;
        model::applyDefaults(loaded);
        files::readProjectFile(file, loaded);
        finishLoad(loaded);
        if (const auto value = model::firstNonFiniteValue(loaded))
            return model::RunTimeError(model::errorNumber::overflow,
                                       std::string(value->name) + " grows too large when the file is loaded");
    } catch (const model::RunTimeError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace quorvex::analysis
