// A sample project of the samples folder, loaded and refreshed by a pass as the loader
// leaves it for the data inputs screen.
#pragma once

#include <string>

#include "engine/simulation_pass.h"
#include "files/project_store.h"
#include "support/scripted_app.h"

namespace quorvex::testing {

inline void loadSample(ScriptedApp& scripted, const char* name)
{
    model::Project& project = scripted.app.project;
    model::applyDefaults(project);
    files::loadProjectFile(std::string(QUORVEX_SOURCE_DIR) + "/samples/" + name, files::hostFileSystem(), project);
    scripted.app.session.dataState = screens::DataState::project;
    scripted.app.session.keyIn = "N";
    engine::startPass(project);
}

}  // namespace quorvex::testing
