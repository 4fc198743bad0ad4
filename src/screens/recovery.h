// Nothing is lost: a project with unsaved changes that New, Old, Quit, an error's
// restart or the end of the program would throw away is first written to the recovery
// folder (files/recovery_file.h). A project has unsaved changes when the file it would
// be saved as differs from the one it was loaded from or last saved as. Only what the user
// changed counts (an entry, an edit, a label, a control, a calculation's result that
// stays in the project such as a life-cycle price): the financing rates are compared as
// entered, since the passes clear and restore them, and the periods as the extension
// spreads them from the first-period values, since a load and a pass reprint them.
#pragma once

#include "screens/app.h"

namespace quorvex::screens {

// The project is the one in its file: after a load (with its refresh pass), a save and
// New.
void noteProjectSaved(App& app, const model::Project& asInItsFile);

bool hasUnsavedChanges(const App& app);

// Writes the project to the recovery folder when it has unsaved changes, and notes the
// file written (or why it could not be) in App::recoveryNotes. Never throws.
void keepUnsavedProject(App& app);

// New, Quit and the error handler's restart: keeps the project when it has unsaved
// changes, then clears it (model::clearProject) and the return points.
void clearProjectAfterKeeping(App& app);

}  // namespace quorvex::screens
