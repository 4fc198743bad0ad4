/*
 * Plays whole or partial guided entries from typed answers and checks the stored project, the
 * prompts and the route that follows. The answers are kept in blocks, one or more screens each,
 * and joined in the order of the questions: title and time frame, analysis mode, factors and
 * assets, new fixed assets, operating rates, cash flows. Leaving out the later blocks makes the
 * entry stop at a chosen prompt, where the screen can be examined. A completed entry derives the
 * investment and depreciation, extends the values over the periods and leaves by the cash-flow
 * answer.
 */
#include "screens/entry/guided_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screens/entry/guided_steps.h"
#include "support/scripted_app.h"

namespace quorvex::screens::entry {
namespace {

using screens::Route;
using testing::ScriptedApp;

// Typed answers of a whole guided entry, screen by screen, each line ended by Enter.
std::string lines(std::initializer_list<const char*> answers)
{
    // An empty answer becomes Enter alone, which the tests use for a question left blank.
    std::string keys;
    for (const char* answer : answers) keys += std::string(answer) + "\r";
    return keys;
}

// The time frame of 10 comes before the life of 8, because the life is checked against it.
const std::string titleAndTimeFrame = lines({"RIVER MILL", "10", "8"});
// In order: working capital, tax, inflation, compounding and discount in percent; then equity,
// borrowing and reinvestment rates; then land, depreciable assets and tax credit.
const std::string factorsToAssets = lines({"2", "35", "5", "3", "9", "50000", "8", "4", "100000", "400000", "5000"});
// A list takes a period and an amount on each line, here 20000 in period 3. A lone comma ends it.
const std::string newFixedAssets = lines({"3,20000", ","});
// Percents on revenue, inventory costs and fixed assets, stored as fractions.
const std::string operatingRates = lines({"1", "0.5", "2"});
// Units, price, direct cost per unit, payroll and administration for period 1, asked when the
// cash-flow answer is not for specific periods.
const std::string firstPeriodData = lines({"1000", "50", "20", "30000", "10000"});

// The project as New leaves it for the guided entry.
void startNewProject(ScriptedApp& scripted)
{
    scripted.app.session.keyIn = "1";
    model::applyDefaults(scripted.app.project);
}

// The guided entry with the keys; returns where it leaves, or Route::end when it still
// waits for keys.
Route runEntry(ScriptedApp& scripted, const std::string& keys)
{
    // Calls the entry directly and not through the routes, so its own return value can be checked.
    scripted.type(keys);
    try {
        return runGuidedEntry(scripted.app);
    } catch (const console::ScriptEnded&) {
        // The script ending is the expected way to stop at a prompt, and the screen stays as it
        // was at that moment. Other exceptions are not caught and fail the test.
        return Route::end;
    }
}

Route enterNewProject(ScriptedApp& scripted, const std::string& keys)
{
    // The setup is a step of its own, so a test that changes the defaults, such as a line label,
    // can do so before the entry runs.
    startNewProject(scripted);
    return runEntry(scripted, keys);
}

// Joined from the strings above when the program starts. Within one file such constants are built
// in the order they are written, so this one must stay below its parts.
const std::string beforeCashFlowQuestion =
    titleAndTimeFrame + lines({"RR"}) + factorsToAssets + newFixedAssets + operatingRates;

TEST(GuidedEntry, EachAnalysisModeStoresTheProjectAsConverted)
{
    // One flag is 1 and the other two are 0. The lower-case "lc" works like its capital form.
    const struct {
        const char* option;
        float rateOfReturn, lifeCycle, presentValue;
    } modes[] = {{"RR", 1, 0, 0}, {"lc", 0, 1, 0}, {"PV", 0, 0, 1}};
    for (const auto& mode : modes) {
        ScriptedApp scripted;
        const std::string keys = titleAndTimeFrame + lines({mode.option}) + factorsToAssets + newFixedAssets +
                                 operatingRates + lines({"F"}) + firstPeriodData;
        EXPECT_EQ(enterNewProject(scripted, keys), Route::curves) << mode.option << "\n" << scripted.text();
        // No key left over means that the entry asked as many questions as there are answers; an
        // extra or dropped prompt would shift the later values.
        EXPECT_EQ(scripted.terminal.keysLeft(), 0u);
        const model::Project& p = scripted.app.project;
        EXPECT_EQ(p.modeRateOfReturn, mode.rateOfReturn) << mode.option;
        EXPECT_EQ(p.modeLifeCycle, mode.lifeCycle) << mode.option;
        EXPECT_EQ(p.modePresentValue, mode.presentValue) << mode.option;

        // Percents are divided by 100 in float, as the comparison is exact. The derived values
        // follow from the answers: 2 % of 400000 is the fixed asset cost of 8000, 100000 + 400000
        // the investment, and 400000 * 0.9 / 8 = 45000 the depreciation. The price in period 3 has
        // risen twice, 50 * 1.05 * 1.05 = 55.125. Units stop after period 8, the end of the life,
        // although the time frame runs to 10.
        const struct {
            const char* name;
            float stored, expected;
        } values[] = {
            {"analysisPeriods", p.analysisPeriods, 10},
            {"projectLife", p.projectLife, 8},
            {"workingCapitalRate", p.workingCapitalRate, 2.0f / 100},
            {"taxRate", p.taxRate, 35.0f / 100},
            {"inflationRate", p.inflationRate, 5.0f / 100},
            {"compoundingRate", p.compoundingRate, 3.0f / 100},
            {"discountRate", p.discountRate, 9.0f / 100},
            {"initialEquity", p.initialEquity, 50000},
            {"borrowingRate", p.borrowingRate, 8.0f / 100},
            {"shownBorrowingRate", p.shownBorrowingRate, 8.0f / 100},
            {"savedBorrowingRate", p.savedBorrowingRate, 8.0f / 100},
            {"reinvestmentRate", p.reinvestmentRate, 4.0f / 100},
            {"shownReinvestmentRate", p.shownReinvestmentRate, 4.0f / 100},
            {"savedReinvestmentRate", p.savedReinvestmentRate, 4.0f / 100},
            {"landCost", p.landCost, 100000},
            {"depreciableAssets", p.depreciableAssets, 400000},
            {"investmentTaxCredit", p.investmentTaxCredit, 5000},
            {"newFixedAssets[3]", p.newFixedAssets[3], 20000},
            {"revenueAdValoremRate", p.revenueAdValoremRate, 1.0f / 100},
            {"inventoryAdValoremRate", p.inventoryAdValoremRate, 0.5f / 100},
            {"fixedAssetAdValoremRate", p.fixedAssetAdValoremRate, 2.0f / 100},
            {"fixedAssetAdValoremCost", p.fixedAssetAdValoremCost, 2.0f / 100 * 400000},
            {"firstUnits", p.firstUnits, 1000},
            {"firstRevenuePerUnit", p.firstRevenuePerUnit, 50},
            {"basePricePerUnit", p.basePricePerUnit, 50},
            {"firstDirectCostPerUnit", p.firstDirectCostPerUnit, 20},
            {"firstPayrollPerPeriod", p.firstPayrollPerPeriod, 30000},
            {"firstAdminPerPeriod", p.firstAdminPerPeriod, 10000},
            {"beginningInvestment", p.beginningInvestment, 500000},
            {"firstDepreciation", p.firstDepreciation, 400000 * 0.9f / 8},
            // The extension at the end spreads the first-period values over the life.
            {"units[8]", p.units[8], 1000},
            {"units[9]", p.units[9], 0},
            {"revenuePerUnit[3]", p.revenuePerUnit[3], 50 * std::pow(1 + 5.0f / 100, 2.0f)},
            {"depreciation[8]", p.depreciation[8], 45000},
        };
        for (const auto& value : values) EXPECT_EQ(value.stored, value.expected) << mode.option << " " << value.name;
        EXPECT_EQ(p.projectTitle, "RIVER MILL");
        EXPECT_EQ(scripted.app.session.keyIn, "F") << "the cash-flow answer stays for the extension";
        EXPECT_EQ(scripted.cells(2, 2, 55), "  E X T E N S I O N S    R E C A L C U L A T E D  *  * ");
    }
}

TEST(GuidedEntry, TheCashFlowAnswerDecidesWhereTheExtensionGoes)
{
    // An empty answer is treated like F. All four ask for the first-period data; they differ in
    // the route taken after the extension.
    const struct {
        const char* answer;
        Route route;
    } answers[] = {{"F", Route::curves}, {"", Route::curves}, {"E", Route::dataInputs}, {"N", Route::refreshPass}};
    for (const auto& answer : answers) {
        ScriptedApp scripted;
        EXPECT_EQ(enterNewProject(scripted, beforeCashFlowQuestion + lines({answer.answer}) + firstPeriodData),
                  answer.route)
            << answer.answer << "\n"
            << scripted.text();
        // The answer must outlast the first-period prompts, because the extension chooses the
        // route by it.
        EXPECT_EQ(scripted.app.session.keyIn, answer.answer);
    }
}

TEST(GuidedEntry, AfterNewTheEntryEndsOnTheDataInputsScreen)
{
    // "E" at the cash-flow question asks the first-period data and skips the curves.
    ScriptedApp scripted;
    scripted.type("xcn");  // past the title screens to the command bar, then New
    scripted.type(beforeCashFlowQuestion + lines({"E"}) + firstPeriodData);
    EXPECT_FALSE(scripted.run());
    EXPECT_EQ(scripted.terminal.keysLeft(), 0u);
    EXPECT_EQ(scripted.cells(3, 2, 20), "1. TITLE: RIVER MILL") << scripted.text();
    EXPECT_EQ(scripted.cells(21, 43, 7), " R.O.R.");
    EXPECT_EQ(scripted.cells(22, 36, 44), " ECONOMIC LIFE =  8        TIME FRAME =  10 ");
    // The 1000 units typed once for period 1 appear in the second period too, each in a column of
    // 11.
    EXPECT_EQ(scripted.cells(7, 24, 22), "       1000       1000");
    // The guided entry is over: the data inputs screen has set its own mode, so later changes
    // return to it.
    EXPECT_EQ(scripted.app.session.entryMode, 5);
    EXPECT_EQ(scripted.app.session.dataState, 0);
}

TEST(GuidedEntry, SpecificPeriodsAskTheListsAndDepreciationGivesWayToTheStraightLine)
{
    ScriptedApp scripted;
    // Seven lists, each closed by a comma: units, price, other income, direct cost, payroll,
    // administration and depreciation. The 7 typed as depreciation for period 1 is the value that
    // the straight line replaces, with 400000 * 0.9 / 8 = 45000.
    const std::string lists =
        lines({"1,900", ",", "2,45", ",", "4,700", ",", "1,21", ",", "1,3000", ",", "2,1200", ",", "1,7", ","});
    EXPECT_EQ(enterNewProject(scripted, beforeCashFlowQuestion + lines({"s"}) + lists), Route::curves)
        << scripted.text();
    EXPECT_EQ(scripted.terminal.keysLeft(), 0u);
    const model::Project& p = scripted.app.project;
    EXPECT_EQ(p.units[1], 900);
    EXPECT_EQ(p.revenuePerUnit[2], 45);
    EXPECT_EQ(p.otherIncome[4], 700);
    EXPECT_EQ(p.directCostPerUnit[1], 21);
    EXPECT_EQ(p.payrollCost[1], 3000);
    EXPECT_EQ(p.adminGenCost[2], 1200);
    // With values given by period there is no first-period value to spread, so it stays 0.
    EXPECT_EQ(p.firstUnits, 0);
    // The derived values set the straight-line depreciation, which the extension spreads.
    EXPECT_EQ(p.depreciation[1], 45000);
    EXPECT_EQ(p.firstDepreciation, 45000);
}

TEST(GuidedEntry, TheTitleIsTypedUnderTheNewFileNotice)
{
    ScriptedApp scripted;
    scripted.type("xcn");
    EXPECT_FALSE(scripted.run());
    EXPECT_EQ(scripted.cells(2, 6, 42), " YOU ARE STARTING A NEW DATA FILE *  *  * ");
    EXPECT_EQ(scripted.cells(6, 4, 7), "TITLE? ");
    EXPECT_EQ(scripted.colours(6, 4), "15/0");
    EXPECT_EQ(scripted.cells(1, 1, 1), "╔");
}

TEST(GuidedEntry, TimeFrameOutsideThreeTo200IsAskedAgainSilently)
{
    ScriptedApp scripted;
    // All three are refused, the last one by a whole period. The limits 3 and 200 themselves are
    // accepted below.
    enterNewProject(scripted, lines({"T", "2.99", "200.01", "2"}));
    // The prompt waits again at the same place, the refused answer cleared up to the frame.
    EXPECT_EQ(scripted.row(9), "║  TIME FRAME FOR ANALYSIS(PERIODS) .? " + std::string(40, ' ') + "║")
        << scripted.text();
    EXPECT_EQ(scripted.console.screen().cursorRow, 9);
    // The prompt takes the 36 columns from 4 to 39, so typing starts at column 40 again.
    EXPECT_EQ(scripted.console.screen().cursorColumn, 40);
    EXPECT_EQ(scripted.row(10), "║" + std::string(78, ' ') + "║") << "no message, no life asked";

    for (const char* frame : {"3", "200"}) {
        ScriptedApp accepted;
        enterNewProject(accepted, lines({"T", frame}));
        // The life prompt appears once the time frame has been accepted.
        EXPECT_EQ(accepted.cells(10, 4, 36), "PROJECT LIFE (PERIODS) . . . . . .? ") << frame;
        EXPECT_EQ(accepted.app.project.analysisPeriods, std::stof(frame));
    }
}

TEST(GuidedEntry, ALifeBelowThreeIsBadData)
{
    ScriptedApp scripted;
    enterNewProject(scripted, lines({"T", "10", "2.5"}));
    // The message starts at column 1 and so covers the frame on the left.
    EXPECT_EQ(scripted.cells(11, 1, 9), "BAD DATA ") << scripted.text();
    EXPECT_EQ(scripted.cells(10, 4, 39), "PROJECT LIFE (PERIODS) . . . . . .?    ") << "asked again, cleared";
    EXPECT_EQ(scripted.console.screen().cursorRow, 10);
    // The refused 2.5 is already in the project, so the stored value alone does not tell whether a
    // life was accepted.
    EXPECT_EQ(scripted.app.project.projectLife, 2.5f);
}

TEST(GuidedEntry, PromptsAskedAgainAtTheirPlaceShowOnlyTheNewAnswer)
{
    const auto shows = [](const ScriptedApp& scripted, int row, const std::string& text) {
        // Builds the whole row of 80: frame, two blanks, 76 columns of text and padding, frame.
        // The text must be plain ASCII of at most 76 characters, since its size is counted in
        // bytes and a longer one would make the subtraction wrap.
        return scripted.row(row) == "║  " + text + std::string(76 - text.size(), ' ') + "║";
    };
    // A time frame refused as too large, a life cut and the cut refused, then shorter
    // answers at the same places and the cut asked again.
    ScriptedApp scripted;
    // 1000 is refused and 10 taken; the life of 150 is cut to 10, and n returns to the time frame.
    // After 10 and 12 the life is cut again and the question waits. Row 10 shows the 12 as typed,
    // with nothing left of the 150.
    enterNewProject(scripted, lines({"T", "1000", "10", "150", "n", "10", "12"}));
    EXPECT_TRUE(shows(scripted, 9, "TIME FRAME FOR ANALYSIS(PERIODS) .? 10")) << scripted.text();
    EXPECT_TRUE(shows(scripted, 10, "PROJECT LIFE (PERIODS) . . . . . .? 12"));
    // These 45 cells reach from column 35 to 79, just before the frame, so remains of an earlier
    // answer would show up.
    EXPECT_EQ(scripted.cells(18, 35, 45), "PROJECT LIFE =  10" + std::string(27, ' '));
    EXPECT_EQ(scripted.cells(20, 35, 45), "Okay (Y/N)? " + std::string(33, ' '));

    // "Redo from start" under the time frame, then a life below 3: the message covers
    // that line whole.
    ScriptedApp refused;
    // 1E+39 lies beyond the largest float, about 3.4E+38, so it is treated like a malformed number
    // and not as a time frame out of range.
    enterNewProject(refused, lines({"T", "1E+39", "10", "2"}));
    EXPECT_EQ(refused.row(11), "BAD DATA" + std::string(71, ' ') + "║") << refused.text();
    EXPECT_TRUE(shows(refused, 10, "PROJECT LIFE (PERIODS) . . . . . .?"));
}

TEST(GuidedEntry, ALifeAboveTheTimeFrameIsCutAndConfirmed)
{
    // Just n and N refuse the cut. Another letter or Enter alone counts as consent.
    const struct {
        const char* answer;
        bool askedAgain;
    } answers[] = {{"n", true}, {"N", true}, {"Y", false}, {"x", false}, {"", false}};
    for (const auto& answer : answers) {
        ScriptedApp scripted;
        enterNewProject(scripted, lines({"T", "10", "12", answer.answer}));
        // The life has been cut from 12 to 10 before the question is answered, so a refusal does
        // not bring the 12 back. It returns to the time frame, where both values are typed again.
        EXPECT_EQ(scripted.app.project.projectLife, 10) << answer.answer;
        if (answer.askedAgain) {
            // The time frame prompt waits at row 9; the lines of the cut stay on screen.
            EXPECT_EQ(scripted.cells(18, 35, 19), "PROJECT LIFE =  10 ") << answer.answer << "\n" << scripted.text();
            EXPECT_EQ(scripted.cells(20, 35, 12), "Okay (Y/N)? ");
            EXPECT_EQ(scripted.console.screen().cursorRow, 9) << answer.answer;
        } else {
            EXPECT_EQ(scripted.cells(4, 4, 22), " SELECT ANALYSIS MODE ") << answer.answer << "\n" << scripted.text();
            EXPECT_EQ(scripted.app.session.okAnswer, answer.answer);
        }
    }

    ScriptedApp shorter;
    enterNewProject(shorter, lines({"T", "12", "10"}));
    EXPECT_EQ(shorter.cells(4, 4, 22), " SELECT ANALYSIS MODE ") << "no confirmation asked";
    EXPECT_EQ(shorter.app.project.projectLife, 10);
}

TEST(GuidedEntry, OnlyTheSixAnalysisOptionsAreTaken)
{
    ScriptedApp scripted;
    // An option is taken in capitals or in small letters, but not mixed: "Rr" and the empty answer
    // are refused and pv is the third try.
    enterNewProject(scripted, titleAndTimeFrame + lines({"Rr", "", "pv"}));
    EXPECT_EQ(scripted.cells(4, 4, 31), "      INVESTMENT FACTORS       ") << scripted.text();
    const model::Project& p = scripted.app.project;
    EXPECT_EQ(p.modePresentValue, 1);
    // The flags are 0 or 1, so a sum of 0 means that neither of the other modes was left on.
    EXPECT_EQ(p.modeRateOfReturn + p.modeLifeCycle, 0);

    ScriptedApp refused;
    enterNewProject(refused, titleAndTimeFrame + lines({"Rr"}));
    EXPECT_EQ(refused.cells(4, 4, 22), " SELECT ANALYSIS MODE ") << refused.text();
    EXPECT_EQ(refused.colours(4, 4), "15/1");
    EXPECT_EQ(refused.cells(8, 6, 41), "PV for capitalized Present Value analysis");
    EXPECT_EQ(refused.cells(12, 6, 25), " OPTION  FOR  ANALYSIS ? ");
    EXPECT_EQ(refused.row(13), "║" + std::string(78, ' ') + "║") << "drawn anew, without a message";
}

TEST(GuidedEntry, AMalformedNumberIsRedoneFromStart)
{
    ScriptedApp scripted;
    enterNewProject(scripted, lines({"T", "ten"}));
    EXPECT_EQ(scripted.cells(10, 4, 15), "Redo from start") << scripted.text();
    // The malformed answer is not stored, unlike a number refused for its range.
    EXPECT_EQ(scripted.app.project.analysisPeriods, 0);
}

TEST(GuidedEntry, ScreensOfTheFactorsAndRatesWithTheLineLabels)
{
    ScriptedApp scripted;
    startNewProject(scripted);
    // Set after the defaults have been applied and before the entry runs. Label 3 also names item
    // 22 on the data inputs screen.
    scripted.app.project.lineLabels[3] = "SALES TAX";
    // The 1 answers the first operating rate, so the screen stops at the second with both prompts
    // visible.
    runEntry(scripted, titleAndTimeFrame + lines({"RR"}) + factorsToAssets + newFixedAssets + "1\r");
    EXPECT_EQ(scripted.cells(4, 4, 31), "      OPERATING CASH FLOWS     ") << scripted.text();
    // The dots follow the label directly, without padding, so a shorter label moves its answer to
    // the left.
    EXPECT_EQ(scripted.cells(6, 1, 21), "SALES TAX. . (%)? 1  ");
    EXPECT_EQ(scripted.cells(7, 1, 26), "INVEN.ADVAL COSTS. . (%)? ");
    EXPECT_EQ(scripted.colours(6, 1), "14/0");

    ScriptedApp equity;
    // The answers end after the five percents, which leaves the first equity prompt waiting.
    enterNewProject(equity, titleAndTimeFrame + lines({"RR", "2", "35", "5", "3", "9"}));
    EXPECT_EQ(equity.cells(2, 4, 51), " E Q U I T Y   I N V E S T M E N T   F A C T O R S ") << equity.text();
    EXPECT_EQ(equity.cells(3, 15, 30), "(ENTER ZEROS FOR IRR ANALYSIS)");
    EXPECT_EQ(equity.cells(6, 4, 26), "INITIAL EQUITY($)  . . .? ");
    EXPECT_EQ(equity.colours(6, 4), "15/0");
}

TEST(GuidedEntry, TheFirstPeriodHeadingShowsTheWholePercentOfTheStoredRate)
{
    // 3.5 % shows 3; 3 % is stored just below 0.03 and shows 2.
    for (const auto& [typed, heading] : {std::pair{"3.5", " 3 "}, std::pair{"3", " 2 "}}) {
        ScriptedApp scripted;
        // Writes the factors out again with the inflation as typed, since the shared block fixes
        // it at 5. After the 1000 units the entry waits at the revenue prompt, with the heading on
        // screen.
        enterNewProject(scripted, titleAndTimeFrame + lines({"RR", "2", "35", typed, "3", "9"}) +
                                      lines({"50000", "8", "4", "100000", "400000", "5000"}) + newFixedAssets +
                                      operatingRates + lines({"F", "1000"}));
        EXPECT_EQ(scripted.cells(3, 2, 40), std::string(" 1st PERIOD $-DATA INCREASES") + heading + "%/PERIOD ")
            << scripted.text();
        EXPECT_EQ(scripted.colours(3, 2), "0/15");
        EXPECT_EQ(scripted.cells(5, 1, 24), "$'S REVENUE/UNIT . . .? ");
    }
}

TEST(GuidedEntry, DerivedValues)
{
    // Equity below 5 % of land plus depreciable assets becomes 0: 5 % of 40000 is 2000, so 1000 is
    // dropped and 2000 stays. Depreciation takes nine tenths of the depreciable part over the
    // life, 30000 * 0.9 / 3 = 9000, and leaves the land out.
    const struct {
        float equity, land, depreciable, life;
        float expectedEquity, expectedDepreciation;
    } cases[] = {
        {1000, 10000, 30000, 3, 0, 9000},     // below 5 % of 40000: no equity
        {2000, 10000, 30000, 3, 2000, 9000},  // exactly 5 % stays
        {500000, 0, 90000, 9, 500000, 9000},  // straight line over the life
    };
    for (const auto& c : cases) {
        ScriptedApp scripted;
        model::Project& p = scripted.app.project;
        p.initialEquity = c.equity;
        p.landCost = c.land;
        p.depreciableAssets = c.depreciable;
        p.projectLife = c.life;
        // Runs this one step on values set by hand. It asks nothing, so no keys are typed, and it
        // names the extension as the step to follow.
        EXPECT_EQ(runDerivedValuesStep(scripted.app), EntryStep::extension);
        EXPECT_EQ(p.beginningInvestment, c.land + c.depreciable);
        EXPECT_EQ(p.initialEquity, c.expectedEquity) << c.equity;
        EXPECT_EQ(p.firstDepreciation, c.expectedDepreciation) << c.depreciable;
    }
}

}  // namespace
}  // namespace quorvex::screens::entry
