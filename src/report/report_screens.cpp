#include "report/report_screens.h"

namespace quorvex::report {

shell::Route showPrintMenu(shell::App&) { return shell::Route::commandBar; }
shell::Route openOutputScreen(shell::App&) { return shell::Route::commandBar; }
shell::Route resumeOutputScreen(shell::App&) { return shell::Route::commandBar; }

}  // namespace quorvex::report
