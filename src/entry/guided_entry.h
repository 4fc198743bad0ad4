// The guided entry of a new project, and the analysis-mode selection on its own.
#pragma once

#include "shell/app.h"

namespace quorvex::entry {

// From the title step to the period extension, step by step.
shell::Route runGuidedEntry(shell::App& app);

// The analysis-mode screen in editing mode (entryMode above 0, as the calculation sets
// it when no mode is chosen); then the data inputs screen.
shell::Route selectAnalysisMode(shell::App& app);

}  // namespace quorvex::entry
