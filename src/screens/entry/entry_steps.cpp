/*
 * Drives the data entry as a loop: each step function returns the step to run next, until one of
 * three exit steps turns into a route for the caller. The copy of the project in beforeTheEntry is
 * used on the extension exit alone, where a refused entry is undone; the other two exits leave the
 * project as the steps made it.
 */
#include "screens/entry/entry_steps.h"

#include <cmath>

#include "screens/entry/extension_end.h"
#include "screens/entry/guided_steps.h"
#include "screens/entry/period_lists.h"

namespace quorvex::screens::entry {
namespace {

EntryStep runStep(App& app, EntryStep step)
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
    // The lists from unitsList to taxCreditsList share one function, which tells them apart by the
    // step. The exit steps do not get here, because runEntrySteps handles them first.
    default: return runPeriodList(app, step);
    }
}

// An item's entry is done: its prompts go before the extension's notice and the data
// inputs screen, which is drawn over what is showing and would keep pieces of them
// where none of its fields falls.
void clearEditedItem(App& app)
{
    if (app.session.entryMode <= EntryMode::guided) return;
    app.console.setColor(yellow, black);
    app.console.clearScreen();
}

}  // namespace

int itemNumber(float editItem)
{
    const float item = std::nearbyint(editItem);
    // The range is tested before the cast, so a NaN fails it and gives 0. At the edges, 0.5 rounds
    // to 0 and 25.5 to 26, and both give 0.
    return item >= 1 && item <= 25 ? static_cast<int>(item) : 0;
}

Route runEntrySteps(App& app, EntryStep step, const model::Project& beforeTheEntry)
{
    app.dropOutputReturnPoints();
    for (;;) {
        switch (step) {
        case EntryStep::extension: clearEditedItem(app); return extendAndContinue(app, beforeTheEntry);
        case EntryStep::dataInputs: clearEditedItem(app); return Route::dataInputs;
        case EntryStep::curves: return Route::curves;
        default: step = runStep(app, step);
        }
    }
}

}  // namespace quorvex::screens::entry
