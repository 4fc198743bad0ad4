// A sample project of the samples folder, loaded and refreshed by a pass as the loader
// leaves it for the data inputs screen.
#pragma once

#include <string>

#include "analysis/loaded_project.h"
#include "files/project_store.h"
#include "support/scripted_app.h"

namespace quorvex::testing {

inline void loadSample(ScriptedApp& scripted, const char* name)
{
    model::Project& project = scripted.app.project;
    model::applyDefaults(project);
    const std::string path = std::string(QUORVEX_SOURCE_DIR) + "/samples/" + name;
    project =
        analysis::loadAsOldDta(project, [&](model::Project& read) { files::loadProjectPath(path, read); }).refreshed;
    scripted.app.session.dataState = screens::DataState::project;
    scripted.app.session.keyIn = "N";
}

}  // namespace quorvex::testing
