/*
 * Answers the two curve questions, first for learning and then for market entry, and checks how
 * the accepted percents reshape the units or the prices per period. Tests of the screen text run
 * the route and stop at a waiting prompt; tests of the outcome call the curves directly and look
 * at the route returned. That route depends on the entry mode and on which curve was accepted.
 * Results are compared with a copy of the project taken before the questions.
 */
#include "screens/entry/curves_screen.h"

#include <gtest/gtest.h>

#include "support/sample_project.h"
#include "support/scripted_app.h"

namespace quorvex::screens::entry {
namespace {

using screens::Route;

const std::string blankRow(80, ' ');

// A project in memory at the end of the guided entry (entryMode 0) or edited from the
// data inputs screen (entryMode 5).
struct CurvesScreen : ::testing::Test {
    // Reloads the project in place, so references to it stay valid, and takes the copy last so
    // that it matches the starting state. The screen and the last answer are not reset.
    void haveProject(float entryMode)
    {
        scripted.app.project = testing::sampleProject();
        scripted.app.session.dataState = 0;
        scripted.app.session.entryMode = entryMode;
        original = scripted.app.project;
    }
    // Runs the curves with the keys typed and returns where they lead.
    Route offer(std::string_view keys)
    {
        // The keys must answer each prompt that is reached, since the end of the script is not
        // caught here.
        scripted.type(keys);
        return offerCurves(scripted.app);
    }

    testing::ScriptedApp scripted;
    model::Project original;
};

TEST_F(CurvesScreen, TheLearningPromptIgnoresOtherKeysAndAsksBothPercents)
{
    haveProject(0);
    // The x and the 7 are passed over and Y is taken without Enter. The 50 answers the first
    // percent, which leaves the second one waiting.
    scripted.type("x7Y50\r");
    EXPECT_FALSE(scripted.run(Route::curves));
    const auto& s = scripted;
    EXPECT_EQ(s.cells(2, 2, 24), " LEARNING CURVE (Y/N)? Y") << s.text();
    EXPECT_EQ(s.colours(2, 2), "15/1");
    EXPECT_EQ(s.colours(2, 25), "14/0");
    EXPECT_EQ(s.cells(4, 6, 69), " Allows 'UNITS FOR REVENUE (#'s)' to be modified to simulate startup ");
    EXPECT_EQ(s.cells(5, 6, 69), " losses of rated production capacities.                              ");
    EXPECT_EQ(s.colours(5, 74), "0/11");
    EXPECT_EQ(s.cells(8, 2, 76), "Adjusted 1st period quanity is a percent of unadjusted amount, PCT(%) = ? 50");
    EXPECT_EQ(s.row(9), blankRow);
    EXPECT_EQ(s.cells(10, 1, 71), " . . . with capacity losses regained at a period-to-period RATE(%) = ? ");
}

TEST_F(CurvesScreen, TheMarketEntryPromptAndItsPercents)
{
    haveProject(0);
    scripted.type("nqy80\r");
    // The n declines the learning curve, q is ignored by the market entry question and y accepts
    // it.
    EXPECT_FALSE(scripted.run(Route::curves));
    const auto& s = scripted;
    EXPECT_EQ(s.row(2), blankRow) << "the screen was cleared";
    EXPECT_EQ(s.cells(4, 2, 28), " MARKET ENTRY CURVE (Y/N)? y") << s.text();
    EXPECT_EQ(s.colours(4, 2), "15/1");
    EXPECT_EQ(s.cells(6, 6, 70), " Allows '$'s REVENUE' data to be modified to represent revenue losses ");
    EXPECT_EQ(s.cells(7, 6, 70), " due to introductory discounting of prices.                           ");
    EXPECT_EQ(s.colours(7, 6), "0/11");
    EXPECT_EQ(s.row(8), blankRow);
    EXPECT_EQ(s.cells(9, 1, 73), "Adjusted 1st period price as a percent of unadjusted price, PCT(%) = ? 80");
    EXPECT_EQ(s.cells(11, 1, 71), " . . . with price discounts regained at a period-to-period RATE(%) = ? ");
}

TEST_F(CurvesScreen, ALearningCurveAloneGoesToTheDataInputsWithoutAPass)
{
    haveProject(0);
    // The first 50 sets period 1 to half the units. The second regains half of the remaining loss
    // in each period, so period 2 has 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_EQ(offer("y50\r50\rn"), Route::dataInputs);
    const model::Project& project = scripted.app.project;
    EXPECT_EQ(project.units[1], original.units[1] * 0.5f);
    EXPECT_EQ(project.units[2], original.units[2] * 0.75f);
    // The curve gives each period its own units, so the single first-period value is cleared. The
    // prices keep theirs because that curve was declined.
    EXPECT_EQ(project.firstUnits, 0);
    EXPECT_EQ(project.revenuePerUnit, original.revenuePerUnit);
    EXPECT_EQ(project.firstRevenuePerUnit, original.firstRevenuePerUnit);
    EXPECT_EQ(scripted.app.session.keyIn, "n");
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(scripted.row(row), blankRow) << "no notice of new data";
}

TEST_F(CurvesScreen, AMarketEntryCurveEndsTheGuidedEntryWithARefreshPass)
{
    haveProject(0);
    EXPECT_EQ(offer("nY80\r20\r"), Route::refreshPass);
    model::Project& project = scripted.app.project;
    EXPECT_EQ(project.revenuePerUnit[1], original.revenuePerUnit[1] * 0.8f);
    // A loss of 20 % of which a fifth is regained gives 0.2 * 0.2 + 0.8 = 0.84. The comparison is
    // exact, so the formula is written out; a literal 0.84 could differ in the last bit.
    EXPECT_EQ(project.revenuePerUnit[2], original.revenuePerUnit[2] * ((1 - 0.8f) * 0.2f + 0.8f));
    EXPECT_EQ(project.firstRevenuePerUnit, 0);
    EXPECT_EQ(project.units, original.units);
    // The keys typed were n and Y, so the capital N is set by the curves themselves. In guided
    // mode the period extension sends N to the refresh pass, but n to the curves.
    EXPECT_EQ(scripted.app.session.keyIn, "N");
    EXPECT_EQ(project.curvePercent, 0);
    EXPECT_EQ(scripted.cells(2, 1, 47), " N E W   D A T A   E N T E R E D   *  *  *  *  ") << scripted.text();
    EXPECT_EQ(scripted.colours(2, 1), "15/0");

    EXPECT_FALSE(scripted.run(Route::refreshPass));
    EXPECT_GT(project.operatingRevenues[1], 0) << "the pass filled the tables";
    EXPECT_EQ(project.revenuePerUnit[1], original.revenuePerUnit[1] * 0.8f) << "the pass keeps the curve";
}

TEST_F(CurvesScreen, FromTheDataInputsACurveReturnsThereAtOnce)
{
    haveProject(5);
    // Starting at 100 % leaves no loss to regain, so each factor is 1 and the prices stay equal.
    EXPECT_EQ(offer("ny100\r0\r"), Route::dataInputs);
    const model::Project& project = scripted.app.project;
    EXPECT_EQ(project.revenuePerUnit, original.revenuePerUnit);
    EXPECT_EQ(project.firstRevenuePerUnit, 0) << "a curve of 100 % still ends the first-period price";
    EXPECT_EQ(scripted.cells(2, 1, 47), " N E W   D A T A   E N T E R E D   *  *  *  *  ");

    // Loads the sample anew into the same object, so the project reference above now sees the
    // fresh values and not those of the first curve.
    haveProject(5);
    EXPECT_EQ(offer("NN"), Route::dataInputs);
    EXPECT_EQ(project.units, original.units);
    EXPECT_EQ(project.firstUnits, original.firstUnits);
    EXPECT_EQ(project.firstRevenuePerUnit, original.firstRevenuePerUnit);
}

}  // namespace
}  // namespace quorvex::screens::entry
