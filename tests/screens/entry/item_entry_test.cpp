/*
 * Drives the data inputs screen with scripted keys and checks what a chosen line item does to the
 * project, the session and the screen. EditedSample loads a sample, queues the keys and runs the
 * screens inside its constructor, so a test body reads the state left when the keys ran out. A
 * script that stops early leaves a prompt waiting, while a complete one comes back to the
 * line-number prompt. The refusal tests load an unedited sample beside the edited one and compare
 * the two. The last test skips the screens and calls enterChosenItem with the session set by hand.
 */
#include "screens/entry/item_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/loaded_sample.h"
#include "support/sample_project.h"

namespace quorvex::screens::entry {
namespace {

using screens::Route;
using testing::ScriptedApp;

// The APARTMNT sample (20 periods, life 20, inflation 2.5 %) on the data inputs screen,
// its line-number prompt reached with Enter and answered with the keys.
struct EditedSample : ScriptedApp {
    // The sample must be loaded and the keys queued before the run, which is why the order here
    // matters. A false result from run means that the script ran out of keys, the expected end
    // here.
    explicit EditedSample(const std::string& keys)
    {
        testing::loadSample(*this, "APARTMNT.DTA");
        press("\r").type(keys);
        EXPECT_FALSE(run(Route::dataInputs)) << text();
    }
    const model::Project& project() const { return app.project; }
    bool waitsForALineNumber() const { return cells(23, 2, 16) == " LINE NUMBER: ? "; }
};

// Period 1 returns the first amount unchanged, and period 3 of 60 gives 60 * 1.025 * 1.025, about
// 63.04. The arithmetic stays in float because the checks compare with EXPECT_EQ, where a double
// result could differ in the last digits.
float escalated(float first, int period) { return first * std::pow(1 + 0.025f, static_cast<float>(period - 1)); }

TEST(ItemEntry, EachItemChangesItsValueAndComesBackToTheLineNumber)
{
    using Check = std::function<void(const model::Project&)>;
    // The keys hold the item number, Enter, then the answers to that item's prompts. The check
    // sees the project after the whole script has run.
    const struct {
        const char* keys;
        Check check;
    } items[] = {
        {"14\r35\r", [](const auto& p) { EXPECT_EQ(p.taxRate, 35.0f / 100); }},
        {"15\r3\r",
         [](const auto& p) {
             // Percentages are typed as whole numbers and stored as fractions, so 3 becomes 0.03.
             EXPECT_EQ(p.inflationRate, 3.0f / 100);
             // Period 2 is one step of inflation after the first: 14400 * 1.03 = 14832. A series
             // left at the old 2.5 % would fail here.
             EXPECT_EQ(p.revenuePerUnit[2], 14400 * std::pow(1 + 3.0f / 100, 1.0f)) << "extended again";
         }},
        {"16\r4\r", [](const auto& p) { EXPECT_EQ(p.compoundingRate, 4.0f / 100); }},
        {"17\r10\r", [](const auto& p) { EXPECT_EQ(p.discountRate, 10.0f / 100); }},
        {"18\r7\r",
         [](const auto& p) {
             // The entry has to reach the three copies together. The labels tests show the command
             // bar putting the saved rate back into borrowingRate, so a stale saved copy would
             // undo the edit there.
             for (float rate : {p.borrowingRate, p.shownBorrowingRate, p.savedBorrowingRate}) EXPECT_EQ(rate, 0.07f);
         }},
        {"19\r6\r",
         [](const auto& p) {
             for (float rate : {p.reinvestmentRate, p.shownReinvestmentRate, p.savedReinvestmentRate})
                 EXPECT_EQ(rate, 0.06f);
         }},
        {"20\r2\r", [](const auto& p) { EXPECT_EQ(p.workingCapitalRate, 0.02f); }},
        {"2.6\r1000\r", [](const auto& p) { EXPECT_EQ(p.initialEquity, 1000) << "item 3 keeps a small equity"; }},
        {"2.5\r10000\r30000\r700\r",
         [](const auto& p) {
             // The typed 2.5 rounds to the even 2, which opens the land costs item.
             EXPECT_EQ(p.landCost, 10000);
             EXPECT_EQ(p.investmentTaxCredit, 700);
             // Land and the second amount are added, 10000 + 30000 = 40000; the 700 credit is not
             // taken off.
             EXPECT_EQ(p.beginningInvestment, 40000);
             // Land is left out of the depreciation: 30000 * 0.9 / 20 = 1350 a period.
             EXPECT_EQ(p.firstDepreciation, 30000 * 0.9f / 20);
             EXPECT_EQ(p.depreciation[20], 30000 * 0.9f / 20);
         }},
        {"22\r1\r", [](const auto& p) { EXPECT_EQ(p.revenueAdValoremRate, 0.01f); }},
        {"23\r0.5\r", [](const auto& p) { EXPECT_EQ(p.inventoryAdValoremRate, 0.5f / 100); }},
        {"24\r2\r",
         [](const auto& p) {
             EXPECT_EQ(p.fixedAssetAdValoremRate, 0.02f);
             // The rate alone is typed; the cost, 0.02 * 2400000 = 48000, and the series below
             // must be derived from it again.
             EXPECT_EQ(p.fixedAssetAdValoremCost, 0.02f * 2400000);
             EXPECT_EQ(p.fixedAssetAdValorem[1], 0.02f * 2400000);
         }},
        {"21\rpv\r",
         [](const auto& p) {
             // The two mode flags exclude each other, so choosing one has to clear the other. The
             // answer is typed in lower case on purpose.
             EXPECT_EQ(p.modePresentValue, 1);
             EXPECT_EQ(p.modeRateOfReturn, 0);
         }},
        {"1\rNEW TITLE\r", [](const auto& p) { EXPECT_EQ(p.projectTitle, "NEW TITLE"); }},
        {"4\rf1500\r",
         [](const auto& p) {
             EXPECT_EQ(p.firstUnits, 1500);
             // First-period units are carried on without inflation, so period 20 still holds 1500,
             // unlike the revenue below.
             EXPECT_EQ(p.units[20], 1500);
         }},
        {"4\rS3,50\r,\r",
         [](const auto& p) {
             EXPECT_EQ(p.units[3], 50);
             // A period that is not named in the list keeps the sample's value.
             EXPECT_EQ(p.units[4], 48);
             // Entering single periods sets the first-period amount to 0, even though the series
             // itself holds values.
             EXPECT_EQ(p.firstUnits, 0);
         }},
        {"5\rF60\r",
         [](const auto& p) {
             EXPECT_EQ(p.firstRevenuePerUnit, 60);
             EXPECT_EQ(p.basePricePerUnit, 60);
             EXPECT_EQ(p.revenuePerUnit[3], escalated(60, 3));
         }},
        {"5\rs2,70\r,\r",
         [](const auto& p) {
             EXPECT_EQ(p.revenuePerUnit[2], 70);
             EXPECT_EQ(p.firstRevenuePerUnit, 0);
         }},
        {"7\rF25\r", [](const auto& p) { EXPECT_EQ(p.directCostPerUnit[2], escalated(25, 2)); }},
        {"8\rF1000\r", [](const auto& p) { EXPECT_EQ(p.payrollCost[2], escalated(1000, 2)); }},
        {"9\rF500\r", [](const auto& p) { EXPECT_EQ(p.adminGenCost[2], escalated(500, 2)); }},
        {"9\rS1,77\r,\r",
         [](const auto& p) {
             EXPECT_EQ(p.adminGenCost[1], 77);
             EXPECT_EQ(p.firstAdminPerPeriod, 0);
         }},
        {"6\r5,700\r,\r", [](const auto& p) { EXPECT_EQ(p.otherIncome[5], 700); }},
        {"10\r4,1000\r,\r", [](const auto& p) { EXPECT_EQ(p.newFixedAssets[4], 1000); }},
        {"11\r2,5\r,\r",
         [](const auto& p) {
             // This item goes straight to its list without the F or S question, yet it clears the
             // first-period amount as well.
             EXPECT_EQ(p.depreciation[2], 5);
             EXPECT_EQ(p.firstDepreciation, 0);
         }},
        {"12\r3,1500\r,\r",
         [](const auto& p) {
             EXPECT_EQ(p.taxDebits[3], 1500);
             EXPECT_EQ(p.taxDebitsEntered[3], 1500);
         }},
    };
    for (const auto& item : items) {
        // A new sample for each row keeps one edit from reaching the next check.
        EditedSample s(item.keys);
        SCOPED_TRACE(item.keys);
        item.check(s.project());
        EXPECT_TRUE(s.waitsForALineNumber()) << s.text();
        EXPECT_EQ(s.app.session.dataState, 2);
        EXPECT_EQ(s.app.session.entryMode, 5);
        // A key left over would mean that the item ended before it had read its answers.
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
    }
}

TEST(ItemEntry, ATaxRateShowsOnTheScreenAfterTheExtension)
{
    EditedSample s("14\r35\r");
    EXPECT_EQ(s.cells(18, 2, 19), "14. TAX RATE  .3500") << s.text();
    // The extension's banner must survive the redraw of the data inputs screen, so it is looked
    // for after the new rate is shown.
    EXPECT_EQ(s.cells(2, 2, 55), "  E X T E N S I O N S    R E C A L C U L A T E D  *  * ");

    EditedSample title("1\rNEW TITLE\r");
    EXPECT_EQ(title.cells(3, 2, 19), "1. TITLE: NEW TITLE") << title.text();
    EXPECT_EQ(title.row(2).find("E X T E N S I O N S"), std::string::npos) << "no extension after the title";
}

TEST(ItemEntry, PromptsStandWhereTheItemTableSays)
{
    // These scripts stop at the prompt under test. The fractional rows follow the rounding of the
    // item number: 4.5 opens item 4 and 7.5 opens item 8.
    const struct {
        const char* keys;
        int row, column;
        const char* prompt;
    } prompts[] = {
        {"1\r", 6, 4, "TITLE? "},
        {"2\r", 6, 4, "LAND COSTS($) . . . . .? "},
        {"3\r", 6, 4, "INITIAL EQUITY($)  . . .? "},
        {"14\r", 7, 4, "EFFECTIVE TAX RATE(%) . . .? "},
        {"15\r", 8, 4, "INFLATION RATE(%) . . . . .? "},
        {"16\r", 9, 4, "COMPOUNDING RATE(%) . . . .? "},
        {"17\r", 10, 4, "DISCOUNT RATE(%)  . . . . .? "},
        {"18\r", 8, 4, "BORROWING RATE(%)  . . .? "},
        {"19\r", 9, 4, "REINVESTMENT RATE(%) . .? "},
        {"20\r", 6, 4, "WORKING CAPITAL(%/PERIOD) .? "},
        {"22\r", 8, 2, "REV.ADVAL. . (%)? "},
        {"23\r", 8, 2, "INVEN.ADVAL COSTS. . (%)? "},
        {"24\r", 8, 2, "F.ASSET.ADVAL COSTS. . (%)? "},
        {"21\r", 12, 6, " OPTION  FOR  ANALYSIS ? "},
        {"4\rF", 5, 4, "UNITS  FOR  REVENUE(#) .? "},
        {"5\rF", 8, 1, "$'S REVENUE/UNIT . . .? "},
        {"7\rF", 9, 1, "REPAIRS:($'s/UNIT) .? "},
        {"8\rf", 9, 1, "PAYROLL COSTS/PERIOD($) .? "},
        {"9\rF", 9, 1, "ADMIN & GEN COSTS/PERIOD($) .? "},
        {"4\rS", 8, 1, "UNITS: PERIOD #,Units? "},
        // Halves round to even, and the list is that of the rounded item.
        {"4.5\rS", 8, 1, "UNITS: PERIOD #,Units? "},
        {"7.5\rS", 6, 1, "PAYROLL COSTS: PERIOD #, $AMT? "},
        {"5\rS", 6, 1, "$'S/UNIT: PERIOD #,$AMT? "},
        {"6\r", 6, 1, "OTHER INCOME:PERIOD #,$AMT? "},
        {"10\r", 6, 6, "  PERIOD, AMT($): ? "},
    };
    for (const auto& prompt : prompts) {
        EditedSample s(prompt.keys);
        // The prompts are plain ASCII, so the string's length is also the number of cells to read.
        EXPECT_EQ(s.cells(prompt.row, prompt.column, static_cast<int>(std::string(prompt.prompt).size())),
                  prompt.prompt)
            << prompt.keys << "\n"
            << s.text();
    }
    EditedSample first("5\rF");
    EXPECT_EQ(first.cells(6, 4, 33), "  ENTER FIRST PERIOD DATA  .  .  ");
    EXPECT_EQ(first.colours(6, 4), "0/15");
    EXPECT_EQ(first.colours(8, 1), "14/0");

    EditedSample question("7\rx");
    EXPECT_EQ(question.cells(6, 4, 30), "(F)IRST OR (S)PECIFIC PERIODS?") << "other keys are ignored";
}

TEST(ItemEntry, NumbersOutsideTheItemsShowTheScreenAgain)
{
    // 26 lies just above the curves item 25, -1 lies below the items, 0.4 rounds to 0, and a word
    // is no number at all.
    for (const char* answer : {"26\r", "-1\r", "0.4\r", "word\r"}) {
        EditedSample s(answer);
        EXPECT_TRUE(s.waitsForALineNumber()) << answer << "\n" << s.text();
        EXPECT_EQ(s.project().taxRate, 0.3f) << answer;
    }
}

TEST(ItemEntry, AnEntryThatGrowsAValueBeyondSinglePrecisionIsRefusedAndPutBack)
{
    // Single precision ends near 3.4028E+38. An entry of 3.4E+38 still fits, but one step at 2.5 %
    // gives about 3.485E+38, and two such costs add up to 6.8E+38.
    const struct {
        const char* keys;
        const char* value;  // the value named
    } entries[] = {
        // A first revenue at the edge of single precision, inflated from period 2 on.
        {"5\rF3.4E+38\r", "DOLLARS/UNIT of period 2"},
        // The sample's own label of the direct costs.
        {"7\rF3.4E+38\r", "REPAIRS of period 2"},
        {"15\r1E+30\r", "INFLATION"},
        {"2\r3.4E+38\r3.4E+38\r0\r", "BEGIN.INVEST"},
        // A learning curve of 200 % regained at a rate at the edge of single precision.
        {"25\rY200\r3.4E+38\r", "NUMBER OF UNITS of period 3"},
    };
    for (const auto& entry : entries) {
        EditedSample refused(entry.keys);
        // The first message line takes 16 cells, and 64 blanks fill its row of 80, so the named
        // value must start at the left edge of the next row.
        EXPECT_NE(refused.text().find(" 6 unknown error" + std::string(64, ' ') + "\n" + entry.value +
                                      " would be too large: enter a smaller number"),
                  std::string::npos)
            << entry.keys << "\n"
            << refused.text();
        EXPECT_NE(refused.text().find("Press any key to continue..."), std::string::npos);

        // The added space answers the request for a key, which lets the run go on to the
        // line-number prompt.
        EditedSample after(std::string(entry.keys) + " ");
        ScriptedApp untouched;
        testing::loadSample(untouched, "APARTMNT.DTA");
        EXPECT_EQ(testing::written(after.project()), testing::written(untouched.app.project)) << entry.keys;
        // The two series are compared directly too, so that this check does not depend on what the
        // written form contains.
        EXPECT_EQ(after.project().revenuePerUnit, untouched.app.project.revenuePerUnit) << entry.keys;
        EXPECT_EQ(after.project().units, untouched.app.project.units) << entry.keys;
        EXPECT_TRUE(after.waitsForALineNumber()) << entry.keys << "\n" << after.text();
    }
}

// 3E38 fits in single precision and units are not inflated, so the entry passes where the revenue
// above failed. It is refused for a different reason, the reload, and the message has to say so.
TEST(ItemEntry, AnEntryAfterWhichTheFileWouldNotLoadBackIsRefusedAndPutBack)
{
    // Units that the refresh pass of a load multiplies past single precision.
    EditedSample refused("4\rF3E38\r");
    EXPECT_NE(refused.text().find(" 6 unknown error"), std::string::npos) << refused.text();
    EXPECT_NE(refused.text().find("the file would not load back"), std::string::npos) << refused.text();
    EditedSample after("4\rF3E38\r ");
    ScriptedApp untouched;
    testing::loadSample(untouched, "APARTMNT.DTA");
    EXPECT_EQ(testing::written(after.project()), testing::written(untouched.app.project));
    EXPECT_TRUE(after.waitsForALineNumber()) << after.text();
}

TEST(ItemEntry, TheCurvesItemLeadsToTheCurves)
{
    ScriptedApp scripted;
    testing::loadSample(scripted, "APARTMNT.DTA");
    // The chosen item is set directly in place of typing it. The returned route is the whole
    // result: the curves screen itself is not run here.
    scripted.app.session.editItem = 25;
    scripted.app.session.entryMode = 2;
    EXPECT_EQ(enterChosenItem(scripted.app), Route::curves);
}

}  // namespace
}  // namespace quorvex::screens::entry
