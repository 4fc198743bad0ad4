/*
 * Feeds period and amount pairs to the entry lists and checks what is stored, how a list ends and
 * what the screen shows. ListEntry builds a project of 10 periods, sets the session as if an item
 * had been chosen, and runs from the item entry route in its constructor. A list that ends goes on
 * through the extension to the data inputs screen, which sets finished; otherwise the last prompt
 * is still on the screen. Expected values are therefore those after the extension, which may have
 * changed what was typed.
 */
#include "screens/entry/period_lists.h"

#include <gtest/gtest.h>

#include "support/scripted_app.h"

namespace quorvex::screens::entry {
namespace {

using screens::Route;
using testing::ScriptedApp;

// A project of 10 periods whose item is edited from the data inputs screen: the list's
// entries are typed, the list ends in the extension and the data inputs screen.
struct ListEntry : ScriptedApp {
    // By default the life equals the 10 periods, so the extension has no periods past the life to
    // clear. A shorter life is passed to test that clearing.
    ListEntry(int item, const std::string& keys, float life = 10)
    {
        model::Project& p = app.project;
        model::applyDefaults(p);
        p.analysisPeriods = 10;
        p.projectLife = life;
        // A credit other than 0 makes its addition to the first period of the tax credits visible.
        p.investmentTaxCredit = 4000;
        p.beginningInvestment = 1000;
        app.session.dataState = 0;
        app.session.entryMode = 2;
        app.session.editItem = static_cast<float>(item);
        type(keys);
        EXPECT_FALSE(run(Route::itemEntry));
        // The data inputs screen's strip waits for a key once the list has ended.
        finished = cells(23, 9, 5) == "<- ->";
    }
    const model::Project& project() const { return app.project; }
    // Stays false when the keys run out inside the list, so it separates a closed list from one
    // still asking.
    bool finished = false;
};

TEST(PeriodLists, APeriodBeyondTheTimeFrameIsRefusedAndTheNextEntryStored)
{
    // Period 10 is the last one allowed and 11 the first refused. The refusal rings once and asks
    // again without ending the list.
    ListEntry s(6, "10,500\r11,500\r");
    EXPECT_EQ(s.cells(12, 30, 18), " ERROR! TRY AGAIN ") << s.text();
    EXPECT_EQ(s.colours(12, 30), "0/4");
    EXPECT_EQ(s.terminal.bells(), 1);
    EXPECT_EQ(s.cells(13, 1, 28), "OTHER INCOME:PERIOD #,$AMT? ") << "the next prompt below the message";
    EXPECT_EQ(s.project().otherIncome[10], 500);

    // The first run has used up its keys, so the whole script is typed again with a further entry
    // and the closing comma.
    ListEntry stored(6, "10,500\r11,500\r4,20\r,\r");
    EXPECT_TRUE(stored.finished) << stored.text();
    EXPECT_EQ(stored.project().otherIncome[4], 20);
    EXPECT_EQ(stored.project().otherIncome[10], 500);
}

TEST(PeriodLists, EntriesReplaceRoundAndClose)
{
    const struct {
        int item;
        const char* keys;
        // A pointer to member lets one loop check different series. For the tax credits, the 1000
        // entered for period 1 becomes 1000 + 4000 = 5000, while period 2 keeps its 1000.
        model::Series model::ProjectData::*series;
        int period;
        float expected;
    } cases[] = {
        {6, "3,100\r3,250\r,\r", &model::ProjectData::otherIncome, 3, 250},
        {11, "0,75\r", &model::ProjectData::depreciation, 0, 75},          // the closing entry's amount stays
        {11, "4,75\r,\r", &model::ProjectData::depreciation, 0, 0},        // "," leaves 0
        {6, "2.5,1\r3.5,2\r,\r", &model::ProjectData::otherIncome, 2, 1},  // halves to even
        {6, "2.5,1\r3.5,2\r,\r", &model::ProjectData::otherIncome, 4, 2},
        {6, "0.4,9\r5,3\r,\r", &model::ProjectData::otherIncome, 5, 3},         // 0.4 stores in period 0 and goes on
        {6, "-3,5\r", &model::ProjectData::otherIncome, 0, 0},                  // below 0: ends, nothing stored
        {13, "1,1000\r2,1000\r,\r", &model::ProjectData::taxCredits, 1, 5000},  // with the investment tax credit
        {13, "1,1000\r2,1000\r,\r", &model::ProjectData::taxCreditsEntered, 1, 5000},
        {13, "1,1000\r2,1000\r,\r", &model::ProjectData::taxCredits, 2, 1000},
        {12, "7,-30\r,\r", &model::ProjectData::taxDebitsEntered, 7, -30},  // amounts are not checked
        {10, "-0.4,100\r", &model::ProjectData::newFixedAssets, 0, 100},    // rounds to 0: stored, ends
    };
    for (const auto& c : cases) {
        ListEntry s(c.item, c.keys);
        EXPECT_TRUE(s.finished) << c.keys << "\n" << s.text();
        // The inner parentheses are needed because the index binds tighter than the member pointer
        // operator.
        EXPECT_EQ((s.project().*c.series)[c.period], c.expected) << c.keys;
    }
}

TEST(PeriodLists, NewFixedAssetsEndOnPeriodZeroWithoutStoring)
{
    // A typed 0 ends this list before anything is stored, unlike the depreciation list, which
    // keeps the amount of its closing entry. The -0.4 in the table above merely rounds to 0 and is
    // stored first.
    ListEntry s(10, "0,100\r");
    EXPECT_TRUE(s.finished) << s.text();
    EXPECT_EQ(s.project().newFixedAssets[0], 0);
}

TEST(PeriodLists, TheExtensionKeepsWhatIsEnteredWithinTheLife)
{
    // Units after the life are cleared by the extension; other income stays.
    ListEntry units(4, "S3,50\r8,5\r,\r", 6);
    EXPECT_TRUE(units.finished) << units.text();
    EXPECT_EQ(units.project().units[3], 50);
    // Period 8 lies within the 10 periods, so the list accepts it, but it is past the life of 6
    // and the extension sets it to 0.
    EXPECT_EQ(units.project().units[8], 0);
    EXPECT_EQ(units.project().firstUnits, 0);

    ListEntry income(6, "8,5\r,\r", 6);
    EXPECT_EQ(income.project().otherIncome[8], 5);
}

TEST(PeriodLists, ListScreensAndPrompts)
{
    // The S answers the question about first or specific periods. Items 10 to 13 below need no
    // such key, because their list opens at once.
    ListEntry admin(9, "S");
    EXPECT_EQ(admin.cells(6, 1, 31), "ADMIN & GEN COSTSPERIOD,$AMT:? ") << admin.text();
    EXPECT_EQ(admin.cells(22, 4, 19), " ENTER ',' TO EXIT ");
    EXPECT_EQ(admin.colours(22, 4), "0/15");
    EXPECT_EQ(admin.cells(4, 1, 40), "  ENTER DATA ON PERIOD-BY-PERIOD BASIS  ");
    EXPECT_EQ(admin.colours(4, 1), "0/15");
    EXPECT_EQ(admin.colours(6, 1), "14/0");

    ListEntry units(4, "S");
    EXPECT_EQ(units.cells(6, 1, 42), "   ENTER DATA ON PERIOD-BY-PERIOD BASIS   ") << units.text();
    EXPECT_EQ(units.cells(8, 1, 23), "UNITS: PERIOD #,Units? ");
    EXPECT_EQ(units.cells(6, 4, 30), "ENTER DATA ON PERIOD-BY-PERIOD") << "drawn over the question";

    ListEntry assets(10, "");
    EXPECT_EQ(assets.cells(2, 1, 50), " OPERATING PERIOD INVESTMENTS  (NEW FIXED ASSETS) ") << assets.text();
    EXPECT_EQ(assets.colours(2, 1), "15/1");
    EXPECT_EQ(assets.cells(6, 6, 20), "  PERIOD, AMT($): ? ");

    for (const auto& [item, prompt] :
         {std::pair{11, "DEPRPRECIATION: PERIOD #,$AMT? "}, std::pair{12, "TAX DEBITS: PERIOD #,$AMT? "},
          std::pair{13, "TAX CREDIT: PERIOD,$AMT? "}}) {
        ListEntry list(item, "");
        EXPECT_EQ(list.cells(6, 1, static_cast<int>(std::string(prompt).size())), prompt) << list.text();
    }
}

TEST(PeriodLists, EnterAloneIsRefusedAndTheEntriesRunDownTheScreen)
{
    ListEntry refused(6, "\r");
    // Asked again in its place, label and all, with the refusal below it.
    EXPECT_EQ(refused.cells(6, 1, 28), "OTHER INCOME:PERIOD #,$AMT? ") << refused.text();
    EXPECT_EQ(refused.cells(7, 1, 15), "Redo from start");
    // The cursor is back on the prompt's row, so the next answer is typed there and not below the
    // message.
    EXPECT_EQ(refused.console.screen().cursorRow, 6);

    // Thirty entries starting at row 6 run past row 25 and make the screen scroll. They name the
    // same period, so the last amount, 29, must remain.
    std::string many;
    for (int i = 0; i < 30; ++i) many += "1," + std::to_string(i) + "\r";
    ListEntry scrolled(6, many);
    EXPECT_EQ(scrolled.cells(25, 1, 28), "OTHER INCOME:PERIOD #,$AMT? ") << scrolled.text();
    EXPECT_EQ(scrolled.cells(24, 1, 32), "OTHER INCOME:PERIOD #,$AMT? 1,29");
    EXPECT_EQ(scrolled.project().otherIncome[1], 29);
}

}  // namespace
}  // namespace quorvex::screens::entry
