// The screens of the project files: the directory listing with the choice of a file,
// the loader, and the save prompt.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::project_files {

// "Old.dta": lists the ".DTA" files (or another pattern), asks whether to list another
// drive or pattern, and takes the name to load at "SELECTION".
Route listProjectFiles(App& app);

// Loads the file named by fileName into a fresh copy of the project and takes it only
// when the whole file has been read, so that a failed load keeps the project as it was.
Route loadChosenFile(App& app);

// "Save.dta": asks for a name at "DATA I.D." and writes the project under it.
Route saveProject(App& app);

}  // namespace quorvex::screens::project_files
