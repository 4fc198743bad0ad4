// The learning and market-entry curves, offered at the end of the guided entry and
// through item 25 of the data inputs screen. Each prompt asks Y or N; a Y asks the
// first period's percent and the regain rate and applies the curve at once.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::entry {

// Both prompts in turn; then the data inputs screen, or at the end of the guided entry
// after a market-entry curve the table refresh pass.
Route offerCurves(App& app);

}  // namespace quorvex::screens::entry
