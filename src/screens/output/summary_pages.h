// The summary and sensitivity pages of the data output screen.
#pragma once

#include "console/console.h"
#include "model/project.h"

namespace quorvex::screens::output {

// Also sets the window back to period 1 and the reinvestment rate to 0.
void drawSummaryPage(console::Console& console, model::Project& project);
void drawSensitivityPage(console::Console& console, const model::Project& project);

}  // namespace quorvex::screens::output
