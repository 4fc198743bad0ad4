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

}  // namespace

LoadedProject loadAsOldDta(const model::Project& inMemory, const std::function<void(model::Project&)>& readFile,
                           const std::function<std::string(int)>& faultMessage)
{
    LoadedProject loaded{inMemory, {}};
    model::resetForLoad(loaded.read);
    readFile(loaded.read);
    loaded.refreshed = loaded.read;
    try {
        engine::refreshTables(loaded.refreshed);
    } catch (const model::RunTimeError& fault) {
        if (!faultMessage) throw;
        throw model::RunTimeError(fault.number(), faultMessage(fault.number()));
    }
    model::nameAnalysisMode(loaded.refreshed);
    return loaded;
}

model::Project loadProject(const std::filesystem::path& path)
{
    return loadAsOldDta(startedProject(), [&](model::Project& project) { files::loadProjectPath(path, project); })
        .refreshed;
}

std::optional<model::RunTimeError> reloadFault(const model::Project& project)
{
    try {
        std::ostringstream saved;
        files::writeProjectFile(project, saved);
        std::istringstream file(saved.str());
        const model::Project loaded =
            loadAsOldDta(startedProject(), [&](model::Project& read) { files::readProjectFile(file, read); }).refreshed;
        if (const auto value = model::firstNonFiniteValue(loaded))
            return model::RunTimeError(model::errorNumber::overflow,
                                       std::string(value->name) + " grows too large when the file is loaded");
    } catch (const model::RunTimeError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace quorvex::analysis
