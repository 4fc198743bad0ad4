// The four pages of the data output screen, each drawn with its footer (ARROW): the
// summary page, the revenue and cash-flow pages with their five-period window, and
// the sensitivity page.
#pragma once

#include "console/console.h"
#include "model/project.h"

namespace quorvex::screens::output {

// The order of the pages as the up and down arrows step through them.
enum class OutputPage { summary, revenue, cashFlow, sensitivity };

// Draws the page; the revenue and cash-flow pages first work out their window (and
// clear the screen when it reaches past the life or the analysis), the summary page
// sets the window back to period 1.
void drawOutputPage(console::Console& console, model::Project& project, OutputPage page);

}  // namespace quorvex::screens::output
