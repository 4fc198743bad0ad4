#include "screens/entry/guided_entry.h"

#include "screens/entry/entry_steps.h"

namespace quorvex::screens::entry {

Route runGuidedEntry(App& app) { return runEntrySteps(app, EntryStep::title); }

Route selectAnalysisMode(App& app) { return runEntrySteps(app, EntryStep::analysisMode); }

}  // namespace quorvex::screens::entry
