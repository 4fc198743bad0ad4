#include "screens/entry/item_entry.h"

#include "screens/entry/entry_prompts.h"
#include "screens/entry/entry_steps.h"
#include "text/letter_key.h"

namespace quorvex::screens::entry {
namespace {

// Items 4, 5, 7, 8 and 9: a first-period value or a period list. editItem becomes the
// number of the list that the chain header picks (1, 2, 4, 5 or 6). It is taken from
// the rounded item: a typed 4.5 is item 4, and 1.5 would round to the revenue list.
EntryStep askFirstOrSpecific(App& app, int item)
{
    console::Console& console = app.console;
    app.session.editItem = static_cast<float>(item - 3);
    console.locate(6, 4);
    console.printText("(F)IRST OR (S)PECIFIC PERIODS?");
    std::string periodsChoiceKey;
    while (periodsChoiceKey != "F" && periodsChoiceKey != "f" && periodsChoiceKey != "S" && periodsChoiceKey != "s")
        periodsChoiceKey = console.waitKey();
    if (text::isLetterKey(periodsChoiceKey, 'S')) return EntryStep::periodChain;

    console.locate(6, 4);
    console.setColor(black, brightWhite);
    console.printText("  ENTER FIRST PERIOD DATA  .  .  ");
    console.setColor(yellow, black);
    console.locate(8, 1);
    switch (item) {
    case 4: return EntryStep::firstUnits;
    case 5: ask(app, prompts::firstRevenue); return EntryStep::extension;
    case 7: ask(app, prompts::firstDirectCost); return EntryStep::extension;
    case 8: ask(app, prompts::firstPayroll); return EntryStep::extension;
    default: ask(app, prompts::firstAdmin); return EntryStep::derivedValues;
    }
}

// One prompt, then the period extension.
EntryStep askThenExtend(App& app, const NumberPrompt& prompt)
{
    ask(app, prompt);
    return EntryStep::extension;
}

EntryStep enterItem(App& app, int item)
{
    switch (item) {
    case 1: return EntryStep::title;
    case 2: askAssets(app); return EntryStep::derivedValues;
    // The 5 % equity rule of the derived values is not applied here.
    case 3: return askThenExtend(app, prompts::initialEquity);
    case 6: return EntryStep::otherIncomeList;
    case 10: return EntryStep::newFixedAssets;
    case 11: return EntryStep::depreciationList;
    case 12: return EntryStep::taxDebitsList;
    case 13: return EntryStep::taxCreditsList;
    case 14: return askThenExtend(app, prompts::taxRate);
    case 15: return askThenExtend(app, prompts::inflationRate);
    case 16: return askThenExtend(app, prompts::compoundingRate);
    case 17: return askThenExtend(app, prompts::discountRate);
    case 18: return askThenExtend(app, prompts::borrowingRate);
    case 19: return askThenExtend(app, prompts::reinvestmentRate);
    case 20: return askThenExtend(app, prompts::workingCapital);
    case 21: return EntryStep::analysisMode;
    case 22: return askThenExtend(app, prompts::revenueAdValorem);
    case 23: return askThenExtend(app, prompts::inventoryAdValorem);
    case 24: askFixedAssetAdValorem(app); return EntryStep::extension;
    case 25: return EntryStep::curves;
    default: return askFirstOrSpecific(app, item);
    }
}

}  // namespace

Route enterChosenItem(App& app)
{
    const int item = itemNumber(app.session.editItem);
    if (item == 0) return Route::dataInputs;
    // The first prompt of some items is asked before the steps run.
    const model::Project beforeTheEntry = app.project;
    const EntryStep first = enterItem(app, item);
    return runEntrySteps(app, first, beforeTheEntry);
}

}  // namespace quorvex::screens::entry
