/*
 * Runs the calculation screen and the refresh pass on engine fixtures, with a scripted console in
 * place of the real one, and compares what they leave behind: characters, colours, bells, the next
 * route and the project itself. The first tests drive the engine through a console progress object
 * to check the lines drawn during a run; the later ones call the whole screen, which clears or
 * reports at the end and decides the route. Keys have to be queued before the call that reads
 * them. Expected results come from literal screen text, from a recording progress object or from a
 * direct engine calculation on a copy of the same project.
 */
#include "screens/calculation/calculation_screen.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "engine/calculation.h"
#include "screens/calculation/console_progress.h"
#include "support/engine_fixtures.h"
#include "support/scripted_app.h"
#include "text/number_text.h"
#include "text/picture_format.h"

namespace quorvex::screens::calculation {
namespace {

using screens::Route;
using testing::ScriptedApp;

// The marks from row 3 on, as the recorder writes them: "$" and "~" by colour.
std::string marksOnScreen(const ScriptedApp& scripted, int firstRow, int lastRow)
{
    // Cells are read row by row, left to right, and blanks are skipped, so the result does not
    // depend on where a line of marks wraps. A character or colour outside the four known pairs is
    // written as "?" with its cell and colours, which makes a stray character fail the comparison
    // and show up in the message.
    std::string marks;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 1; column <= 80; ++column) {
            const std::string cell = scripted.cells(row, column, 1);
            const std::string colours = scripted.colours(row, column);
            if (cell == "$" && colours == "10/0")
                marks += "$ ";
            else if (cell == "~" && colours == "14/0")
                marks += "~R ";
            else if (cell == "~" && colours == "4/0")
                marks += "~I ";
            else if (cell == "~" && colours == "11/0")
                marks += "~S ";
            else if (cell != " ")
                marks += "?" + cell + colours + " ";
        }
    return marks;
}

TEST(CalculationScreen, TheBannerThenTheMarksInTheirOrderAndColours)
{
    // The same fixture is calculated twice, once into the recorder and once onto the console, so
    // the recorded events serve as the expected marks. Each run gets a newly built project,
    // because a calculation changes the one it is given.
    model::Project project = testing::processingLine();
    testing::RecordingProgress recorded;
    testing::calculateInPlace(project, recorded);

    ScriptedApp scripted;
    scripted.app.project = testing::processingLine();
    ConsoleProgress progress(scripted.console);
    ASSERT_EQ(testing::calculateInPlace(scripted.app.project, progress).outcome, engine::CalculationOutcome::finished);

    EXPECT_EQ(scripted.cells(1, 15, 40), " N O W   C O M P U T I N G  *  *  *  *  ");
    EXPECT_EQ(scripted.colours(1, 15), "15/1");
    EXPECT_EQ(scripted.row(2), std::string(80, ' ')) << "an empty line; no equity to show";
    // The leading "B " has no counterpart in the rows read below, which start under the banner, so
    // these two characters are checked here and then cut off.
    EXPECT_EQ(recorded.events.substr(0, 2), "B ");
    EXPECT_EQ(marksOnScreen(scripted, 3, 5), recorded.events.substr(2)) << scripted.text();
    EXPECT_EQ(scripted.cells(3, 1, 3), "$~~");
}

TEST(CalculationScreen, EquityLinesFollowTheBannerAtTheCursor)
{
    // Without equity the marks start on row 3; here the equity line takes that row and the first
    // "$" moves down to row 4.
    ScriptedApp financed;
    financed.app.project = testing::financedLine();
    ConsoleProgress progress(financed.console);
    testing::calculateInPlace(financed.app.project, progress);
    EXPECT_EQ(financed.cells(3, 1, 23), "EQUITY = $     80,000. ");
    EXPECT_EQ(financed.colours(3, 1), "14/0");
    EXPECT_EQ(financed.cells(4, 1, 1), "$");

    ScriptedApp leveraged;
    leveraged.app.project = testing::leveragedLine();
    ConsoleProgress again(leveraged.console);
    testing::calculateInPlace(leveraged.app.project, again);
    // The N.L. equity starts the calculation again on a cleared screen, with the equity.
    EXPECT_EQ(leveraged.cells(1, 15, 40), " N O W   C O M P U T I N G  *  *  *  *  ");
    // The expected amount is read from the project after the run, so the line must show the equity
    // the calculation left there. The picture is 22 characters long, which is the width compared.
    EXPECT_EQ(leveraged.cells(3, 1, 22),
              text::formatPicture("EQUITY = $##########,.", leveraged.app.project.initialEquity));
    EXPECT_EQ(leveraged.cells(4, 1, 1), "$");
}

TEST(CalculationScreen, TheLimitedEquityAndTheCapitalizedValueLines)
{
    ScriptedApp limited;
    limited.app.project = testing::leveragedLine();
    limited.app.project.rsEquityAnswer = "Y";
    ConsoleProgress progress(limited.console);
    testing::calculateInPlace(limited.app.project, progress);
    const std::string text = limited.text();
    // The position is searched for because the line appears wherever the marks have got to by
    // then.
    const std::size_t at = text.find(" EQUITY LIMITED BY INITIAL INVESTMENT $    217,205.");
    ASSERT_NE(at, std::string::npos) << text;
    // A row of the screen text takes 81 characters, 80 cells and a line break. An offset of 243 is
    // 3 x 81 + 0, which gives row 4, column 1; both counts start at 1.
    const int row = static_cast<int>(at / 81) + 1;
    EXPECT_EQ(limited.colours(row, static_cast<int>(at % 81) + 1), "12/0");
    EXPECT_EQ(limited.cells(row + 1, 1, 1), "$");
    EXPECT_EQ(limited.colours(row + 1, 1), "10/0");

    ScriptedApp capitalized;
    capitalized.app.project = testing::presentValueLine();
    ConsoleProgress shown(capitalized.console);
    testing::calculateInPlace(capitalized.app.project, shown);
    // The label before the amount is 21 characters long, so the width compared is 21 plus the
    // length of the number and its closing blank.
    const std::string amount = text::numberText(capitalized.app.project.beginningInvestment) + " ";
    EXPECT_EQ(capitalized.cells(5, 10, 21 + static_cast<int>(amount.size())), " CAPITALIZED P.V.= $ " + amount);
    EXPECT_EQ(capitalized.colours(5, 10), "0/15");
    EXPECT_EQ(capitalized.cells(3, 1, 7), "$~~~~~ ");
    // 4/0 is the colour that marksOnScreen writes as "~I".
    EXPECT_EQ(capitalized.colours(3, 2), "4/0");
    EXPECT_EQ(capitalized.cells(6, 1, 2), "$~") << "the runs go on below the line";
}

TEST(CalculationScreen, AFinishedCalculationClearsTheScreenAndOpensThePrintMenu)
{
    ScriptedApp scripted;
    scripted.app.project = testing::processingLine();
    EXPECT_EQ(runCalculationScreen(scripted.app), Route::printMenu);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(scripted.row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(scripted.terminal.bells(), 1);
    EXPECT_EQ(scripted.app.project.finalPassFlag, 1);
}

// The program keeps what Calc leaves: the life-cycle price becomes the project's.
TEST(CalculationScreen, TheProjectTakesTheLifeCyclePrice)
{
    ScriptedApp scripted;
    // The copy keeps the prices as entered, since the screen overwrites the project it works on.
    // Calculating the copy directly gives the expected prices, and they must match exactly.
    const model::Project entered = testing::lifeCycleLine();
    scripted.app.project = entered;
    ASSERT_EQ(runCalculationScreen(scripted.app), Route::printMenu);
    const model::Project& stored = scripted.app.project;
    EXPECT_EQ(stored.revenuePerUnit, engine::calculate(entered).calculated.revenuePerUnit);
    // Guards the comparison above: if the solve left the entered price unchanged, equality alone
    // would not show that a new price was stored.
    EXPECT_NE(stored.revenuePerUnit[1], entered.revenuePerUnit[1]);
    EXPECT_EQ(stored.firstRevenuePerUnit, 0) << "the period extension keeps the solved prices";
}

// The next Calc carries the residual of the last solve step into its first step.
TEST(CalculationScreen, TheNextCalcCarriesTheLastResidual)
{
    ScriptedApp scripted;
    scripted.app.project = testing::processingLine();
    ASSERT_EQ(runCalculationScreen(scripted.app), Route::printMenu);
    // Taken between the two runs, because the second one overwrites the project. It is the common
    // starting point of both direct calculations below.
    const model::Project afterFirst = scripted.app.project;
    ASSERT_EQ(runCalculationScreen(scripted.app), Route::printMenu);
    const engine::Result carried = engine::calculate(afterFirst, engine::carriedFrom(afterFirst));
    const engine::Result fresh = engine::calculate(afterFirst);
    // If the carried and the fresh start gave the same cost, the two checks that follow would pass
    // whether or not the screen carried anything.
    ASSERT_NE(carried.calculated.runLifeCycleCost, fresh.calculated.runLifeCycleCost) << "the residual carries";
    EXPECT_EQ(scripted.app.project.runLifeCycleCost, carried.calculated.runLifeCycleCost);
    EXPECT_EQ(scripted.app.project.revenuePerUnit, carried.calculated.revenuePerUnit);
}

TEST(CalculationScreen, AFailedSearchAsksAboutTheRevenuesAndGoesToTheCommandBar)
{
    ScriptedApp scripted;
    scripted.app.project = testing::processingLine();
    // A single iteration is too few for this project's rate search, which brings up the failure
    // question. The "7" queued next is echoed as the last of the 23 characters compared on row 12.
    scripted.app.project.iterationLimit = 1;
    scripted.type("7").press(console::keys::enter);
    EXPECT_EQ(runCalculationScreen(scripted.app), Route::commandBar);
    EXPECT_EQ(scripted.cells(8, 12, 21), " CAN'T COMPUTE DATA! ") << scripted.text();
    EXPECT_EQ(scripted.colours(8, 12), "0/12");
    EXPECT_EQ(scripted.cells(12, 46, 23), " ARE REVENUES TO LOW? 7");
    EXPECT_EQ(scripted.terminal.bells(), 1);
    EXPECT_EQ(scripted.cells(3, 1, 3), "$~ ") << "the marks stay above";
}

TEST(CalculationScreen, RefusalsWithoutAProjectOrAMode)
{
    ScriptedApp empty;
    empty.app.project = testing::processingLine();
    // The project is filled in, yet the screen refuses: the data state decides, not the contents
    // of the project.
    empty.app.session.dataState = 1;
    EXPECT_EQ(runCalculationScreen(empty.app), Route::commandBar);
    EXPECT_EQ(empty.cells(2, 3, 24), " NO DATA TO COMPUTE * * ");
    EXPECT_EQ(empty.colours(2, 3), "0/4");
    EXPECT_EQ(empty.terminal.bells(), 1);

    ScriptedApp modeless;
    modeless.app.project = testing::processingLine();
    // Clearing the rate of return flag leaves this fixture without a mode, so the screen sends the
    // user to choose one and sets the entry mode for it.
    modeless.app.project.modeRateOfReturn = 0;
    EXPECT_EQ(runCalculationScreen(modeless.app), Route::analysisMode);
    EXPECT_EQ(modeless.app.session.entryMode, 5);
}

TEST(CalculationScreen, AnArithmeticFaultIsReportedAndTheProjectPutBack)
{
    ScriptedApp scripted;
    // A reference to the application's own project, so the checks after the run see what the
    // screen put back.
    model::Project& project = scripted.app.project;
    project = testing::processingLine();
    project.firstUnits = 0;
    for (int p = 1; p <= 10; ++p) project.units[p] = 12000;
    project.units[1] = 0.5f;
    // Copied after the units are edited, so putting the project back means returning to these
    // edited values and not to the plain fixture.
    const model::Project before = project;

    scripted.type(" ");
    EXPECT_EQ(runCalculationScreen(scripted.app), Route::commandBar);
    EXPECT_EQ(scripted.terminal.keysLeft(), 0u) << "a key was awaited";
    // The error line follows whatever was drawn before it, so its row is searched for. The loop
    // ends at 25 when nothing matches, and the assertion then stops the test before the rows below
    // it are read.
    int row = 1;
    while (row < 25 && scripted.cells(row, 1, 17) != " 11 unknown error") ++row;
    ASSERT_LT(row, 25) << scripted.text();
    EXPECT_EQ(scripted.row(row + 1),
              "A division by zero: check the tax rate (not 100 %), the rates and the revenues  ");
    EXPECT_EQ(scripted.cells(row + 2, 1, 28), "Press any key to continue...");

    // Entered fields and calculated ones are both compared, so a run that had already written some
    // tables or run values before it stopped would be noticed.
    EXPECT_EQ(project.projectTitle, before.projectTitle);
    EXPECT_EQ(project.units, before.units);
    EXPECT_EQ(project.revenuePerUnit, before.revenuePerUnit);
    EXPECT_EQ(project.afterTaxNetCashFlow, before.afterTaxNetCashFlow);
    EXPECT_EQ(project.interestIncomeExpense, before.interestIncomeExpense);
    EXPECT_EQ(project.runRate, before.runRate);
    EXPECT_EQ(project.runLifeCycleCost, before.runLifeCycleCost);
    EXPECT_EQ(project.fixedAssetFactor, before.fixedAssetFactor);
    EXPECT_EQ(project.beginningInvestment, before.beginningInvestment);
    // The project still counts as present; 1 is the state with which the refusal tests stand for
    // no data.
    EXPECT_EQ(scripted.app.session.dataState, 0);
}

TEST(RefreshPass, FillsTheTablesOfALoadedProjectAndShowsTheDataInputs)
{
    ScriptedApp scripted;
    scripted.app.project = testing::warehouse();
    scripted.app.session.keyIn = "N";
    EXPECT_EQ(runRefreshPass(scripted.app), Route::dataInputs);
    const model::Project& project = scripted.app.project;
    EXPECT_GT(project.operatingRevenues[1], 0);
    EXPECT_NE(project.afterTaxNetCashFlow[8], 0);
    EXPECT_EQ(project.interestIncomeExpense[12], 0) << "no interest in a table refresh";
    EXPECT_EQ(scripted.app.session.entryMode, 2);

    // The refusal differs from the calculation screen's: another text, starting at column 1
    // instead of 3, on colour 12 instead of 4.
    ScriptedApp empty;
    empty.app.session.dataState = 1;
    EXPECT_EQ(runRefreshPass(empty.app), Route::commandBar);
    EXPECT_EQ(empty.cells(2, 1, 22), " N O   D A T A   *  * ");
    EXPECT_EQ(empty.colours(2, 1), "0/12");
    EXPECT_EQ(empty.terminal.bells(), 1);
}

TEST(RefreshPass, AnOverflowKeepsTheLoadedProject)
{
    ScriptedApp scripted;
    scripted.app.project = testing::warehouse();
    scripted.app.session.keyIn = "N";
    // Still a finite float, as the largest is about 3.4e38, but its product with a factor above
    // roughly 1.13 no longer fits.
    scripted.app.project.units[2] = 3e38f;
    const model::Project before = scripted.app.project;
    scripted.type(" ");
    EXPECT_EQ(runRefreshPass(scripted.app), Route::commandBar);
    const std::string advice = "A figure outgrew single precision: check the amounts or shorten the time frame";
    // The error text is 16 characters and the 64 blanks fill its row to 80, so the advice must
    // stand on the very next row, whichever row the error is on.
    EXPECT_NE(scripted.text().find(" 6 unknown error" + std::string(64, ' ') + "\n" + advice), std::string::npos)
        << scripted.text();
    // The revenue table is one the refresh fills, so its old values show that nothing half
    // calculated was kept.
    EXPECT_EQ(scripted.app.project.operatingRevenues, before.operatingRevenues);
    EXPECT_EQ(scripted.app.project.units, before.units);
}

}  // namespace
}  // namespace quorvex::screens::calculation
