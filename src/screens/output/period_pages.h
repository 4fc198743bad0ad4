// The revenue and cash-flow pages of the data output screen: five period columns of
// the window, the operating rows within the project life.
#pragma once

#include "console/console.h"
#include "model/project.h"

namespace quorvex::screens::output {

// Works out the five-period window from its first period: the last period shown, and
// the first and last of the operating rows, which stop at the life.
void settleWindow(model::Project& project);

// Each first clears the screen when the window shows fewer columns.
void drawRevenuePage(console::Console& console, const model::Project& project);
void drawCashFlowPage(console::Console& console, const model::Project& project);

}  // namespace quorvex::screens::output
