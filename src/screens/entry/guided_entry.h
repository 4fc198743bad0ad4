// The guided entry of a new project, and the analysis-mode selection on its own.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::entry {

// From the title step to the period extension, step by step.
Route runGuidedEntry(App& app);

// The analysis-mode screen in editing mode (entryMode above 0, as the calculation sets
// it when no mode is chosen); then the data inputs screen.
Route selectAnalysisMode(App& app);

}  // namespace quorvex::screens::entry
