#pragma once

#include "shell/app.h"

namespace quorvex::report {

shell::Route showPrintMenu(shell::App& app);
shell::Route openOutputScreen(shell::App& app);
shell::Route resumeOutputScreen(shell::App& app);

}  // namespace quorvex::report
