// The screens of the guided entry sequence, one function per step. Each returns the
// step that follows; in editing mode that is the data inputs screen or the extension.
#pragma once

#include "entry/entry_steps.h"

namespace quorvex::entry {

EntryStep runTitleStep(shell::App& app);
EntryStep runTimeFrameStep(shell::App& app);
EntryStep runJunctionStep(shell::App& app);
EntryStep runAnalysisModeStep(shell::App& app);
EntryStep runInvestmentFactorsStep(shell::App& app);
EntryStep runEquityStep(shell::App& app);
EntryStep runAssetsStep(shell::App& app);
EntryStep runOperatingCashFlowsStep(shell::App& app);
EntryStep runCashFlowQuestion(shell::App& app);
EntryStep runFirstUnitsStep(shell::App& app);
EntryStep runFirstDollarsStep(shell::App& app);
EntryStep runDerivedValuesStep(shell::App& app);

}  // namespace quorvex::entry
