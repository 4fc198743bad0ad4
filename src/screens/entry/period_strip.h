// The period strip of the data inputs screen: five periods of the per-period inputs at
// rows 6 to 16 from column 24, scrolled by the arrow keys. Its keys leave for the
// command bar ("/"), the data output screen (Esc), a refresh pass ("R") or, for any
// other key, the data inputs screen's line-number prompt.
#pragma once

#include "model/project.h"
#include "screens/app.h"

namespace quorvex::screens::entry {

// Draws the strip from firstShownPeriod (0 becomes 1).
void drawPeriodStrip(console::Console& console, const model::Project& project, Session& session);

// One scroll step of the strip by -1 or +1 periods, kept within the time frame.
void scrollPeriodStrip(const model::Project& project, Session& session, float step);

// Draws the strip and reads its keys; with an item edit under way (dataState 2) it
// goes on to the line-number prompt at once.
Route runPeriodStrip(App& app);

}  // namespace quorvex::screens::entry
