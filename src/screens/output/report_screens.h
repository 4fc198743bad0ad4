// The screens of the reports as routes of the screen loop.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::output {

// The PRINT TO menu and everything it leads to: the output screen, the printed
// report, the disk files; it ends at the command bar.
Route showPrintMenu(App& app);

// The data output screen at its revenue page, after the report values are prepared.
Route openOutputScreen(App& app);

// The data output screen at the page that "/" left.
Route resumeOutputScreen(App& app);

}  // namespace quorvex::screens::output
