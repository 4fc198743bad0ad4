#include "analysis/loaded_project.h"

#include "engine/table_refresh.h"
#include "files/project_store.h"
#include "model/run_time_error.h"

namespace quorvex::analysis {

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
    model::Project started;
    model::applyDefaults(started);
    return loadAsOldDta(started, [&](model::Project& project) { files::loadProjectPath(path, project); }).refreshed;
}

}  // namespace quorvex::analysis
