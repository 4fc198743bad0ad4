#include "analysis/loaded_project.h"

#include <sstream>
#include <string>

#include "engine/table_refresh.h"
#include "files/project_file.h"
#include "files/project_store.h"
#include "model/finite_values.h"

namespace quorvex::analysis {
namespace {

// The start-up defaults of a program just started.
model::Project startedProject()
{
    model::Project started;
    model::applyDefaults(started);
    return started;
}

// The table refresh pass that ends a load, and the mode named as the data inputs screen
// names it.
void refreshLoaded(model::Project& project, const std::function<std::string(int)>& faultMessage)
{
    try {
        engine::refreshTables(project);
    } catch (const model::RunTimeError& fault) {
        if (!faultMessage) throw;
        throw model::RunTimeError(fault.number(), faultMessage(fault.number()));
    }
    model::nameAnalysisMode(project);
}

// A project file loaded as loadAsOldDta loads it in a program just started, refreshed in
// place: without the copy of the project as read, which the callers of this one do not
// need (the headless tools load thousands of projects).
model::Project loadedFresh(const std::function<void(model::Project&)>& readFile)
{
    model::Project project = startedProject();
    model::resetForLoad(project);
    readFile(project);
    refreshLoaded(project, {});
    return project;
}

}  // namespace

LoadedProject loadAsOldDta(const model::Project& inMemory, const std::function<void(model::Project&)>& readFile,
                           const std::function<std::string(int)>& faultMessage)
{
    LoadedProject loaded{inMemory, {}};
    model::resetForLoad(loaded.read);
    readFile(loaded.read);
    loaded.refreshed = loaded.read;
    refreshLoaded(loaded.refreshed, faultMessage);
    return loaded;
}

model::Project loadProject(const std::filesystem::path& path)
{
    return loadedFresh([&](model::Project& project) { files::loadProjectPath(path, project); });
}

std::optional<model::RunTimeError> reloadFault(const model::Project& project)
{
    try {
        std::ostringstream saved;
        files::writeProjectFile(project, saved);
        std::istringstream file(saved.str());
        const model::Project loaded = loadedFresh([&](model::Project& read) { files::readProjectFile(file, read); });
        if (const auto value = model::firstNonFiniteValue(loaded))
            return model::RunTimeError(model::errorNumber::overflow,
                                       std::string(value->name) + " grows too large when the file is loaded");
    } catch (const model::RunTimeError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace quorvex::analysis
