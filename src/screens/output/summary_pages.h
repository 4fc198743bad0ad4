// The summary and sensitivity pages of the data output screen.
#pragma once

#include "console/console.h"
#include "model/project.h"

namespace quorvex::screens::output {

void drawSummaryPage(console::Console& console, const model::Project& project);
void drawSensitivityPage(console::Console& console, const model::Project& project);

}  // namespace quorvex::screens::output
