/*
 * Starts the loop of runEntrySteps at the title or at the analysis mode; the two differ only in
 * that first step.
 */
#include "entry/guided_entry.h"

#include "entry/entry_steps.h"

namespace quorvex::entry {

shell::Route runGuidedEntry(shell::App& app) { return runEntrySteps(app, EntryStep::title); }

shell::Route selectAnalysisMode(shell::App& app) { return runEntrySteps(app, EntryStep::analysisMode); }

}  // namespace quorvex::entry
