// The screens of the reports as routes of the screen loop.
#pragma once

#include "shell/app.h"

namespace quorvex::report {

// The PRINT TO menu and everything it leads to: the output screen, the printed
// report, the disk files; it ends at the command bar.
shell::Route showPrintMenu(shell::App& app);

// The data output screen at its revenue page, after the report values are prepared.
shell::Route openOutputScreen(shell::App& app);

// The data output screen at the page that "/" left.
shell::Route resumeOutputScreen(shell::App& app);

}  // namespace quorvex::report
