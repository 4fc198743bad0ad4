/*
 * Three screen routes that hand control straight back to the command bar and leave the app
 * untouched.
 */
#include "files/file_screens.h"

namespace quorvex::files {

shell::Route listProjectFiles(shell::App&) { return shell::Route::commandBar; }
shell::Route loadProject(shell::App&) { return shell::Route::commandBar; }
shell::Route saveProject(shell::App&) { return shell::Route::commandBar; }

}  // namespace quorvex::files
