/*
 * Runs the entry as a loop of steps: a step's function does its work and returns the step that
 * follows, until one comes up that ends the entry with a route. The order of the screens therefore
 * lies in those return values, not in this loop.
 */
#include "entry/entry_steps.h"

#include <cmath>

#include "entry/extension_end.h"
#include "entry/guided_steps.h"
#include "entry/period_lists.h"

namespace quorvex::entry {
namespace {

EntryStep runStep(shell::App& app, EntryStep step)
{
    switch (step) {
    case EntryStep::title: return runTitleStep(app);
    case EntryStep::timeFrame: return runTimeFrameStep(app);
    case EntryStep::junction: return runJunctionStep(app);
    case EntryStep::analysisMode: return runAnalysisModeStep(app);
    case EntryStep::investmentFactors: return runInvestmentFactorsStep(app);
    case EntryStep::equity: return runEquityStep(app);
    case EntryStep::assets: return runAssetsStep(app);
    case EntryStep::newFixedAssets: return runNewFixedAssetsList(app);
    case EntryStep::operatingCashFlows: return runOperatingCashFlowsStep(app);
    case EntryStep::cashFlowQuestion: return runCashFlowQuestion(app);
    case EntryStep::firstUnits: return runFirstUnitsStep(app);
    case EntryStep::firstDollars: return runFirstDollarsStep(app);
    case EntryStep::periodChain: return runPeriodChainHeader(app);
    case EntryStep::derivedValues: return runDerivedValuesStep(app);
    // Any other step is passed on as a period list. The three steps that end the entry do not get
    // here, since runEntrySteps returns on them first.
    default: return runPeriodList(app, step);
    }
}

}  // namespace

int itemNumber(float editItem)
{
    const float item = std::nearbyint(editItem);
    // The range is tested before the cast, so NaN and anything that rounds outside 1 to 25 give 0.
    return item >= 1 && item <= 25 ? static_cast<int>(item) : 0;
}

shell::Route runEntrySteps(shell::App& app, EntryStep step)
{
    for (;;) {
        switch (step) {
        case EntryStep::extension: return extendAndContinue(app);
        case EntryStep::dataInputs: return shell::Route::dataInputs;
        case EntryStep::curves: return shell::Route::curves;
        default: step = runStep(app, step);
        }
    }
}

}  // namespace quorvex::entry
