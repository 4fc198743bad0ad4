// The screens of the guided entry sequence, one function per step. Each returns the
// step that follows; in editing mode that is the data inputs screen or the extension.
#pragma once

#include "screens/entry/entry_steps.h"

namespace quorvex::screens::entry {

EntryStep runTitleStep(App& app);
EntryStep runTimeFrameStep(App& app);
EntryStep runJunctionStep(App& app);
EntryStep runAnalysisModeStep(App& app);
EntryStep runInvestmentFactorsStep(App& app);
EntryStep runEquityStep(App& app);
EntryStep runAssetsStep(App& app);
EntryStep runOperatingCashFlowsStep(App& app);
EntryStep runCashFlowQuestion(App& app);
EntryStep runFirstUnitsStep(App& app);
EntryStep runFirstDollarsStep(App& app);
EntryStep runDerivedValuesStep(App& app);

}  // namespace quorvex::screens::entry
