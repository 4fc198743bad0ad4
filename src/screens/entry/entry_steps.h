// The steps of the data entry as states: each step draws its screen, reads its entries
// and names the step that follows, so a whole entry runs as one loop over steps. The
// guided entry walks them in order; in editing mode (entryMode above 0) a step leaves
// for the period extension or the data inputs screen after its own entry.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::entry {

enum class EntryStep {
    // The guided sequence, in its order.
    title,
    timeFrame,
    junction,
    analysisMode,
    investmentFactors,
    equity,
    assets,
    newFixedAssets,
    operatingCashFlows,
    cashFlowQuestion,
    firstUnits,
    firstDollars,
    // The period lists: the chain header picks the first list by editItem.
    periodChain,
    unitsList,
    revenueList,
    otherIncomeList,
    directCostList,
    payrollList,
    adminList,
    depreciationList,
    taxDebitsList,
    taxCreditsList,
    derivedValues,
    // Where an entry leaves the steps.
    extension,   // the period extension, which names the next screen
    dataInputs,  // the data inputs screen, without extension
    curves,      // the learning and market-entry curves
};

// The item an item number stands for, rounded to the nearest whole number (halves to
// even); 0 when that lies outside 1..25.
int itemNumber(float editItem);

// Runs the steps from the first one until the entry leaves them; returns that route. An
// entry whose values grow past single precision puts back the project given.
Route runEntrySteps(App& app, EntryStep first, const model::Project& beforeTheEntry);

}  // namespace quorvex::screens::entry
