/*
 * Drives the command bar from the title screens or straight from its own route and checks what
 * each key does to the screen, the session and the project. Starting with no route goes through
 * the title and notice screens to a bar with no project behind it; starting at Route::commandBar
 * skips them and lets a test set the state first. A run returns true when the program has ended
 * and false when it is waiting for a key that the script does not have.
 */
#include "screens/shell/command_bar.h"

#include <gtest/gtest.h>

#include "support/scripted_app.h"

namespace quorvex::screens::shell {
namespace {

using testing::ScriptedApp;

// Title screen, notice screen: continue to the command bar of an empty project.
constexpr const char* toCommandBar = "xc";

// Takes a string because a line-drawing character is several bytes in UTF-8, so std::string(times,
// char) could not repeat it.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(CommandBar, LayoutAfterTheFrame)
{
    ScriptedApp scripted;
    scripted.type(toCommandBar);
    EXPECT_FALSE(scripted.run());
    // Five cells at each end and 70 between them fill the 80 columns.
    EXPECT_EQ(scripted.row(22), "║$=$]" + repeated("═", 70) + "[$=$║") << scripted.text();
    EXPECT_EQ(scripted.colours(22, 2), "0/10");
    EXPECT_EQ(scripted.colours(22, 10), "2/0");
    EXPECT_EQ(scripted.row(23), "║ New.dta   Old.dta   Save.dta   Data.Inputs   Labels   Etc   Calc   Prn   Quit║");
    // These are the columns of the command letters. Each follows from the word before it plus
    // three blanks: New.dta starts at 3 and is 7 long, so Old.dta starts at 13.
    for (const int column : {3, 13, 23, 34, 48, 57, 63, 70, 76}) EXPECT_EQ(scripted.colours(23, column), "11/0");
    EXPECT_EQ(scripted.colours(23, 4), "7/0");
    EXPECT_EQ(scripted.row(24), "╚" + repeated("═", 78) + "╝");
    // The empty project's data inputs screen stands behind the bar.
    EXPECT_EQ(scripted.cells(10, 40, 20), " *  *  NO DATA *  * ");
    EXPECT_EQ(scripted.app.session.dataState, 1);
}

TEST(CommandBar, NewStartsAnEmptyProjectInEitherCase)
{
    for (const char* key : {"N", "n"}) {
        ScriptedApp scripted;
        scripted.type(toCommandBar).type(key);
        EXPECT_FALSE(scripted.run());
        EXPECT_EQ(scripted.cells(2, 6, 42), " YOU ARE STARTING A NEW DATA FILE *  *  * ") << scripted.text();
        EXPECT_EQ(scripted.colours(2, 6), "15/1");
        const model::Project& project = scripted.app.project;
        // New counts as having a project even though no figures are entered yet, so dataState goes
        // from 1 to 0.
        EXPECT_EQ(scripted.app.session.dataState, 0);
        EXPECT_EQ(project.lineLabels[1], "OTHER INCOME");
        EXPECT_EQ(project.iterationLimit, 15);
        EXPECT_EQ(scripted.app.session.wipeCount, 0) << "New clears the wipe count after its wipe";
    }
}

TEST(CommandBar, QuitThenRReturnsToTheTitleScreensWithAnEmptyProject)
{
    ScriptedApp scripted;
    scripted.type(toCommandBar).type("qr");
    EXPECT_FALSE(scripted.run());
    EXPECT_NE(scripted.row(4).find("Q U O R V E X"), std::string::npos) << scripted.text();
    // Quit leaves the labels blank, where New would have filled in the defaults such as "OTHER
    // INCOME".
    EXPECT_EQ(scripted.app.project.lineLabels[1], "") << "the project was cleared";
}

TEST(CommandBar, QuitThenAnyOtherKeyEndsTheProgramOnACleanScreen)
{
    ScriptedApp scripted;
    scripted.type(toCommandBar).type("Q");
    EXPECT_FALSE(scripted.run());
    EXPECT_NE(scripted.row(10).find("D I S C L A I M E R"), std::string::npos);
    EXPECT_EQ(scripted.cells(5, 20, 19), "[$=$] QUORVEX [$=$]");
    EXPECT_EQ(scripted.colours(5, 20), "14/0");
    EXPECT_EQ(scripted.colours(5, 26), "10/0");
    EXPECT_NE(scripted.row(24).find("[ (R)eturn to program ]"), std::string::npos);

    // A second program takes the same path with one more key, since the first has to stop at the
    // closing screen for its cells to be checked.
    ScriptedApp ending;
    ending.type(toCommandBar).type("qx");
    EXPECT_TRUE(ending.run());
    // The whole screen of 25 rows by 80 columns must be blank, with no remains of the closing
    // screen.
    EXPECT_EQ(ending.text(), repeated(std::string(80, ' ') + "\n", 25));
    EXPECT_EQ(ending.console.screen().foreground, 15);
}

TEST(CommandBar, EscResumesTheMostRecentReturnPointOnly)
{
    ScriptedApp scripted;
    scripted.type(toCommandBar);
    EXPECT_FALSE(scripted.run());
    // With nothing to resume, Esc leaves the bar waiting.
    scripted.press("\x1B");
    EXPECT_FALSE(scripted.run(Route::commandBar));
    // The Esc was read and ignored. dataState also stays at 1, so it is changed only when there is
    // a return point to resume.
    EXPECT_EQ(scripted.terminal.keysLeft(), 0u);
    EXPECT_EQ(scripted.app.session.dataState, 1);

    // Esc takes this route off the list and resumes it. The "x" then answers the closing screen,
    // which is why the run ends the program.
    scripted.app.leaveReturnPoint(Route::quit);
    scripted.press("\x1B");
    scripted.type("x");
    EXPECT_TRUE(scripted.run(Route::commandBar));  // Esc resumed the pending route: Quit, then x
    EXPECT_EQ(scripted.app.session.dataState, 0) << "Quit cleared the project after Esc set 2";
    EXPECT_TRUE(scripted.app.returnPoints.empty());
}

TEST(CommandBar, SmallEquityTakesTheSimulatedRatesWhenTheBarOpens)
{
    ScriptedApp scripted;
    model::Project& project = scripted.app.project;
    // An equity of 50 takes the simulated rate and one of 100 the saved rate, so the limit lies
    // above 50 and 100 is already past it. The two rates differ to show which was copied.
    project.initialEquity = 50;
    project.simBorrowingRate = 0.1f;
    project.savedBorrowingRate = 0.05f;
    EXPECT_FALSE(scripted.run(Route::commandBarRestoring));
    EXPECT_EQ(project.borrowingRate, 0.1f);

    project.initialEquity = 100;
    // Cleared so that the value found afterwards must have been set by the second run.
    project.borrowingRate = 0;
    EXPECT_FALSE(scripted.run(Route::commandBarRestoring));
    EXPECT_EQ(project.borrowingRate, 0.05f);
}

TEST(CommandBar, CalcPreparesTheRunsInEitherCase)
{
    for (const char* key : {"C", "c"}) {
        ScriptedApp scripted;
        model::Project& project = scripted.app.project;
        // With no project the calculation refuses at once and leaves what C prepared.
        scripted.app.session.dataState = 1;
        // Non-zero marks, so that the zeros below show that the key itself reset the run table and
        // the run number before the calculation was entered.
        project.runRate[1] = 0.3f;
        project.runNumber = 7;
        scripted.type(key);
        EXPECT_FALSE(scripted.run(Route::commandBar));
        EXPECT_EQ(project.runRate[1], 0);
        EXPECT_EQ(project.runNumber, 0);
        EXPECT_NE(scripted.text().find("NO DATA TO COMPUTE"), std::string::npos) << scripted.text();
    }
}

}  // namespace
}  // namespace quorvex::screens::shell
