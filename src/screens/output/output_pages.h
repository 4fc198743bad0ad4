// The four pages of the data output screen, each drawn with its footer (ARROW): the
// summary page, the revenue and cash-flow pages with their five-period window, and
// the sensitivity page.
#pragma once

#include "console/console.h"
#include "model/project.h"
#include "screens/session.h"

namespace quorvex::screens::output {

// The order of the pages as the up and down arrows step through them.
enum class OutputPage { summary, revenue, cashFlow, sensitivity };

// Sets what the page shows before it is drawn: the revenue and cash-flow pages work out
// their window, the summary page sets the window back to period 1 and the
// reinvestment rate to 0.
void preparePage(model::Project& project, Session& session, OutputPage page);

// Draws the page as prepared; the revenue and cash-flow pages first clear the screen
// when their window reaches past the life or the analysis.
void drawOutputPage(console::Console& console, const model::Project& project, const Session& session, OutputPage page);

}  // namespace quorvex::screens::output
