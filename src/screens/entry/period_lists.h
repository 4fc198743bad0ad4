// Period-by-period entry: a list of "period, amount" pairs for one per-period line,
// closed by period 0 (a lone ","). Ten lines have such a list.
#pragma once

#include "screens/entry/entry_steps.h"

namespace quorvex::screens::entry {

// The header of a list screen (EXZT): clears the screen, the first prompt at row 6.
void drawListHeader(console::Console& console);

// The header of lists started from a first-or-specific question, drawn over the screen;
// then the list that editItem names (units in the guided entry).
EntryStep runPeriodChainHeader(App& app);

// The list of one of the list steps (unitsList .. taxCreditsList).
EntryStep runPeriodList(App& app, EntryStep list);

// The new fixed assets, a list of its own screen and loop.
EntryStep runNewFixedAssetsList(App& app);

}  // namespace quorvex::screens::entry
