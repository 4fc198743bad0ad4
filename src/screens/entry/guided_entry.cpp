/*
 * Starts the entry steps at the title or at the analysis mode, each with a copy of the project
 * taken before a step changes it.
 */
#include "screens/entry/guided_entry.h"

#include "screens/entry/entry_steps.h"

namespace quorvex::screens::entry {

Route runGuidedEntry(App& app)
{
    const model::Project newProject = app.project;
    return runEntrySteps(app, EntryStep::title, newProject);
}

Route selectAnalysisMode(App& app)
{
    const model::Project beforeTheMode = app.project;
    return runEntrySteps(app, EntryStep::analysisMode, beforeTheMode);
}

}  // namespace quorvex::screens::entry
