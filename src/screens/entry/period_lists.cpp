/*
 * Takes per-period amounts from the user as "period, amount" pairs and stores them in the
 * project's series. Nine lists share one loop, runPeriodList, driven by a table that says which
 * series to fill, how to prompt and which step follows; the new fixed assets have a loop of their
 * own. The pair travels through session.period and session.entryAmount: readPair sets them,
 * checkPeriod may zero them again, and only then is the amount stored. Each list run returns the
 * next step, which is the extension once entryMode is beyond guided.
 */
#include "screens/entry/period_lists.h"

#include "model/entry_rules.h"

namespace quorvex::screens::entry {
namespace {

using model::ProjectData;
using Line = model::Series ProjectData::*;

// One row of the table below. The targets are pointers to members, so the same loop can fill any
// of the series. copy and firstValue may be null and are tested before use; series is dereferenced
// without a test and must be set.
struct PeriodList {
    EntryStep step;
    Line series;
    Line copy;                       // tax debits and credits are kept a second time
    float ProjectData::*firstValue;  // set to 0 so that the extension keeps the entries
    int label;                       // line label printed before the text; 0: the fixed prefix instead
    const char* prefix;
    const char* prompt;
    bool clearAtEnd;
    EntryStep guidedNext;  // where the guided chain goes on
};

// Tax debits and credits are entered only from the data inputs screen.
constexpr PeriodList periodLists[] = {
    {EntryStep::unitsList, &ProjectData::units, nullptr, &ProjectData::firstUnits, 0, "", "UNITS: PERIOD #,Units",
     false, EntryStep::revenueList},
    {EntryStep::revenueList, &ProjectData::revenuePerUnit, nullptr, &ProjectData::firstRevenuePerUnit, 0,
     "$'S/UNIT: ", "PERIOD #,$AMT", false, EntryStep::otherIncomeList},
    {EntryStep::otherIncomeList, &ProjectData::otherIncome, nullptr, nullptr, 1, "", ":PERIOD #,$AMT", false,
     EntryStep::directCostList},
    {EntryStep::directCostList, &ProjectData::directCostPerUnit, nullptr, &ProjectData::firstDirectCostPerUnit, 2, "",
     ": PERIOD #, $AMT", true, EntryStep::payrollList},
    {EntryStep::payrollList, &ProjectData::payrollCost, nullptr, &ProjectData::firstPayrollPerPeriod, 4, "",
     ": PERIOD #, $AMT", true, EntryStep::adminList},
    {EntryStep::adminList, &ProjectData::adminGenCost, nullptr, &ProjectData::firstAdminPerPeriod, 5, "",
     "PERIOD,$AMT:", true, EntryStep::depreciationList},
    {EntryStep::depreciationList, &ProjectData::depreciation, nullptr, &ProjectData::firstDepreciation, 0, "",
     "DEPRPRECIATION: PERIOD #,$AMT", true, EntryStep::derivedValues},
    {EntryStep::taxDebitsList, &ProjectData::taxDebits, &ProjectData::taxDebitsEntered, nullptr, 0, "",
     "TAX DEBITS: PERIOD #,$AMT", true, EntryStep::extension},
    {EntryStep::taxCreditsList, &ProjectData::taxCredits, &ProjectData::taxCreditsEntered, nullptr, 0, "",
     "TAX CREDIT: PERIOD,$AMT", true, EntryStep::extension},
};

const PeriodList& periodListOf(EntryStep step)
{
    for (const PeriodList& list : periodLists)
        if (list.step == step) return list;
    // A step that is not in the table gets the units row. runPeriodList goes on with list.step,
    // not the step it was given, so it treats such a step as units throughout.
    return periodLists[0];
}

// Reads one "period, amount" pair into period and entryAmount.
void readPair(App& app, std::string_view prompt)
{
    // Asking for two numbers is what lets std::get<float> read both values; it would throw on a
    // value of another type.
    static constexpr text::InputKind pair[] = {text::InputKind::number, text::InputKind::number};
    const auto values = app.console.inputLine(prompt, pair);
    app.session.period = std::get<float>(values[0]);
    app.session.entryAmount = std::get<float>(values[1]);
}

// Refuses a period beyond the time frame; the next prompt comes on the line below the
// message. Returns false when the entry was refused.
bool checkPeriod(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    if (model::isListPeriodAccepted(app.session.period, project.analysisPeriods)) return true;
    // Period 0 is also the entry that closes a list, so after a refusal the caller has to start
    // its loop again instead of going on with the zeroed pair.
    app.session.period = 0;
    app.session.entryAmount = 0;
    console.locate(12, 30);
    console.setColor(black, red);
    console.printText(" ERROR! TRY AGAIN ", true);
    console.beep();
    console.setColor(yellow, black);
    app.session.entryRejected = 1;
    return false;
}

// A period that rounds below 0 ends a list without storing; beyond the tables (only a
// time frame above 200 could let one through) it does the same.
bool hasColumn(int column) { return column >= 0 && column <= model::maxPeriods; }

}  // namespace

void drawListHeader(console::Console& console)
{
    // The exit hint at row 22 is printed before the title at row 4 because the cursor stays with
    // the last text: the line end after the title and the newLine below bring the first prompt to
    // row 6. In the other order the prompts would start under the hint.
    console.clearScreen();
    console.printAt(22, 4, black, brightWhite, " ENTER ',' TO EXIT ", true);
    console.printAt(4, 1, black, brightWhite, "  ENTER DATA ON PERIOD-BY-PERIOD BASIS  ", true);
    console.setColor(yellow, black);
    console.newLine();
}

EntryStep runPeriodChainHeader(App& app)
{
    console::Console& console = app.console;
    console.printAt(22, 4, black, brightWhite, " ENTER ',' TO EXIT ", true);
    console.printAt(6, 1, black, brightWhite, "   ENTER DATA ON PERIOD-BY-PERIOD BASIS   ", true);
    console.setColor(yellow, black);
    console.locate(8, 1);
    // An item without a case here, such as 3, starts the units list.
    switch (itemNumber(app.session.editItem)) {
    case 2: return EntryStep::revenueList;
    case 4: return EntryStep::directCostList;
    case 5: return EntryStep::payrollList;
    case 6: return EntryStep::adminList;
    default: return EntryStep::unitsList;
    }
}

EntryStep runPeriodList(App& app, EntryStep step)
{
    const PeriodList& list = periodListOf(step);
    model::Project& project = app.project;
    console::Console& console = app.console;
    model::Series& series = project.*list.series;
    // runPeriodChainHeader has already drawn a header when it hands over to the units list, so
    // that list goes straight to its prompt. The others start on a cleared screen.
    if (list.step != EntryStep::unitsList) drawListHeader(console);
    for (;;) {
        app.session.period = 0;
        app.session.entryRejected = 0;
        // Cleared on every pass, so an amount that an earlier pair put in column 0 is gone before
        // the next one is read. Only the pass that ends the list can leave something there.
        series[0] = 0;
        // The label belongs to the prompt: a refused line asks both again.
        readPair(app, (list.label > 0 ? project.lineLabels[list.label] : std::string(list.prefix)) +
                          std::string(list.prompt));
        // The credit is converted before it is stored, so the series and its copy both receive the
        // converted amount, not the typed one.
        if (list.step == EntryStep::taxCreditsList)
            app.session.entryAmount =
                model::enteredTaxCredit(app.session.period, app.session.entryAmount, project.investmentTaxCredit);
        // Period 0 skips the check because it closes the list. A refused pair must not fall
        // through: checkPeriod has set its period to 0, which would end the list here.
        if (app.session.period != 0 && !checkPeriod(app)) continue;
        const int column = model::periodColumn(app.session.period);
        if (!hasColumn(column)) break;
        series[column] = app.session.entryAmount;
        if (list.copy) (project.*list.copy)[column] = app.session.entryAmount;
        // Tested after the store, so the closing pair is stored as well. For example, "3,500"
        // stores 500 for period 3 and asks again, while a period of 0 stores its amount and
        // leaves.
        if (!(app.session.period > 0)) break;
    }
    if (list.firstValue) project.*list.firstValue = 0;
    if (list.clearAtEnd) console.clearScreen();
    // Both tax lists name the extension as their guidedNext too, so they end there in either mode.
    return app.session.entryMode > EntryMode::guided ? EntryStep::extension : list.guidedNext;
}

EntryStep runNewFixedAssetsList(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    app.session.period = 0;
    app.session.entryRejected = 0;
    console.clearScreen();
    drawListHeader(console);
    console.locate(2, 1);
    console.setColor(brightWhite, blue);
    console.printText(" OPERATING PERIOD INVESTMENTS  (NEW FIXED ASSETS) ");
    console.setColor(yellow, black);
    // Printing the title at row 2 moved the cursor up, so it is set back to where the first prompt
    // belongs.
    console.locate(6, 6);
    for (;;) {
        app.session.entryRejected = 0;
        console.printTab(6);
        readPair(app, "  PERIOD, AMT($): ");
        // Unlike runPeriodList, this loop leaves before storing: the amount typed with period 0 is
        // dropped and newFixedAssets stays as it was.
        if (app.session.period == 0) break;
        if (!checkPeriod(app)) continue;
        const int column = model::periodColumn(app.session.period);
        if (!hasColumn(column)) break;
        project.newFixedAssets[column] = app.session.entryAmount;
        if (!(app.session.period > 0)) break;
    }
    console.clearScreen();
    return app.session.entryMode > EntryMode::guided ? EntryStep::extension : EntryStep::operatingCashFlows;
}

}  // namespace quorvex::screens::entry
