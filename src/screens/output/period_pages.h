// The revenue and cash-flow pages of the data output screen: five period columns of
// the window, the operating rows within the project life.
#pragma once

#include "console/console.h"
#include "model/project.h"

namespace quorvex::screens::output {

// Each first works out the window and clears the screen when it shows fewer columns.
void drawRevenuePage(console::Console& console, model::Project& project);
void drawCashFlowPage(console::Console& console, model::Project& project);

}  // namespace quorvex::screens::output
