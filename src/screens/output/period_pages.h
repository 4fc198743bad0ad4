// The revenue and cash-flow pages of the data output screen: five period columns of
// the window, the operating rows within the project life.
#pragma once

#include "console/console.h"
#include "model/project.h"
#include "screens/session.h"

namespace quorvex::screens::output {

// Works out the five-period window from its first period: the last period shown, and
// the first and last of the operating rows, which stop at the life.
void settleWindow(const model::Project& project, Session& session);

// Each first clears the screen when the window shows fewer columns.
void drawRevenuePage(console::Console& console, const model::Project& project, const Session& session);
void drawCashFlowPage(console::Console& console, const model::Project& project, const Session& session);

}  // namespace quorvex::screens::output
