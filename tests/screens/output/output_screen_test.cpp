/*
 * Runs the output screen over a finished project and compares its four pages, its scrolling and
 * its ways out with exact screen cells. A test builds an OutputScreen, changes project or session
 * fields, queues keys and only then calls open(), which draws the first page and works through the
 * keys, so the checks see the last page reached. The project's figures carry their period in the
 * last digits, so a shifted column shows at once. The closing test goes through a real load and
 * calculation instead of the prepared project.
 */
#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/report_fixture.h"
#include "support/screen_expectation.h"
#include "text/picture_format.h"

namespace quorvex::screens::output {
namespace {

namespace keys = console::keys;
using quorvex::testing::ScriptedApp;

// An app holding the finished project, its window at firstShownPeriod.
struct OutputScreen : ScriptedApp {
    // Draws nothing yet, which leaves room to change the project before open(). The arguments are
    // periods, then life, while the screen heads print the life first: (12, 6) reads "6  12".
    OutputScreen(int periods, int life, float firstShownPeriod = 1)
    {
        app.project = testing::finishedProject(periods, life);
        app.session.firstShownPeriod = firstShownPeriod;
    }
    // Opens the screen from the PRINT TO menu with the keys pressed so far.
    OutputScreen& open()
    {
        // Expects run() to return false and prints the screen if it does not. Later steps on the
        // same object start from the state left here.
        EXPECT_FALSE(run(screens::Route::outputScreen)) << text();
        return *this;
    }
    // The five value columns of a row, from column 21.
    std::string values(int row) const { return cells(row, 21, 60); }
};

// Right-aligns each value in 12 cells and fills up to 60, the width of columns 21 to 80. With
// fewer than five values the remaining columns are expected to be blank, so a leftover figure
// there fails the comparison.
std::string columns(std::initializer_list<const char*> values)
{
    std::string text;
    for (const char* value : values) text += std::string(12 - std::string(value).size(), ' ') + value;
    return text + std::string(60 - text.size(), ' ');
}

TEST(OutputScreen, RevenuePage)
{
    OutputScreen screen(12, 6);
    screen.open();
    EXPECT_EQ(screen.row(1), "SAMPLE VENTURE .  .  .  .  .  .  .  .  .  .  | 6  12  |  .1  .08  | RR| .  .  . ");
    EXPECT_EQ(screen.row(2), " * * * * * * * * *       YEAR 1      YEAR 2      YEAR 3      YEAR 4      YEAR 5 ");
    EXPECT_EQ(screen.colours(1, 80), "0/11");
    EXPECT_EQ(screen.colours(2, 1), "0/11");
    // Units are 100 plus the period, operating revenue is 1,000 times the period, and operating
    // profit in row 22 is 400 plus the period.
    EXPECT_EQ(screen.row(3), "UNITS  .  .  .     #" + columns({"101.", "102.", "103.", "104.", "105."}));
    EXPECT_EQ(screen.row(4), "DOLLARS/UNIT .     $" + columns({"12.50", "12.50", "12.50", "12.50", "12.50"}));
    EXPECT_EQ(screen.row(6), "OPERATING REV.     $" + columns({"1,000.", "2,000.", "3,000.", "4,000.", "5,000."}));
    EXPECT_EQ(screen.cells(8, 1, 20), "OTHER INCOME       $");
    EXPECT_EQ(screen.cells(15, 1, 20), "UNIT VARIABLE CST  $");
    EXPECT_EQ(screen.row(19), "F.ASSET.ADVAL COSTS$" + columns({"0.", "0.", "0.", "0.", "0."}));
    EXPECT_EQ(screen.cells(22, 1, 32), "OPERATING PROFIT   $        401.");
    EXPECT_EQ(screen.colours(3, 1), "14/0");
    EXPECT_EQ(screen.colours(3, 30), "14/0");
    EXPECT_EQ(screen.colours(22, 1), "10/0");
    EXPECT_EQ(screen.colours(22, 30), "10/0");
    EXPECT_EQ(screen.row(24), "║  USE ARROWS                'ESC' For Input Screen           '/' Command Bar  ║");
    EXPECT_EQ(screen.row(25), "╚═══════════════════[ D A T A   O U T P U T   S C R E E N ]════════════════════╝");
    EXPECT_EQ(screen.colours(25, 80), "0/11");
    // Opening on the revenue page leaves this rate in the project; after the summary page it is 0
    // instead.
    EXPECT_EQ(screen.app.project.reinvestmentRate, 0.08f) << "the rate of the last simulation";
}

TEST(OutputScreen, CashFlowPageWithAndWithoutTheMoniesOfAnEquityProject)
{
    OutputScreen screen(12, 6);
    screen.press(keys::down);
    screen.open();
    // Row 3 held the UNITS line of the revenue page, which is drawn before the key is read, so
    // blanks here prove that it was wiped.
    EXPECT_EQ(screen.cells(3, 1, 80), std::string(80, ' ')) << "the page change cleared the screen";
    EXPECT_EQ(screen.cells(4, 1, 32), "OPERATING PROFIT   $        401.");
    EXPECT_EQ(screen.colours(4, 1), "10/0");
    EXPECT_EQ(screen.cells(7, 1, 20), "ADN'L WORK CAPITAL  ");
    EXPECT_EQ(screen.row(16), "A.T. NET CASH FLOWS$" + columns({"5,001.", "5,002.", "5,003.", "5,004.", "5,005."}));
    // These amounts are shown in thousands with a K, unlike the row above, which is in full
    // dollars.
    EXPECT_EQ(screen.row(17), "ACUM NET CASH FLO  $" + columns({"41K", "42K", "43K", "44K", "45K"}));
    EXPECT_EQ(screen.cells(19, 1, 41), "BEGINING-OF- YEAR VALUES  FOR  MONIES . .");
    EXPECT_EQ(screen.colours(19, 1), "10/0");
    EXPECT_EQ(screen.row(21), "     REINVESTED. . $" + columns({"71K", "72K", "73K", "74K", "75K"}));

    OutputScreen without(12, 6);
    // A small equity is enough to drop the three rows; it need not be zero. The finished project
    // has 50,000, with which they appear.
    without.app.project.initialEquity = 9.5f;
    without.press(keys::down);
    without.open();
    for (const int row : {19, 20, 21}) EXPECT_EQ(without.row(row), std::string(80, ' ')) << row;
}

TEST(OutputScreen, WindowPastTheLifeAndTheAnalysis)
{
    // Life 6 of 12 periods at period 4: full rows 4 to 8, operating rows 4 to 6.
    OutputScreen screen(12, 6, 4);
    screen.open();
    EXPECT_EQ(screen.row(2), " * * * * * * * * *       YEAR 4      YEAR 5      YEAR 6      YEAR 7      YEAR 8 ");
    // Periods 7 and 8 lie past the life of 6, so their two columns stay blank, while row 9 below
    // runs through the analysis and fills all five.
    EXPECT_EQ(screen.values(3), columns({"104.", "105.", "106."}));
    EXPECT_EQ(screen.values(9), columns({"2,004.", "2,005.", "2,006.", "2,007.", "2,008."}));

    // From period 5 the operating rows show the single period-0 column.
    OutputScreen past(12, 6);
    // Gives period 0 a value of its own, so that the 3 in the units row can only come from there.
    past.app.project.units[0] = 3;
    past.app.session.firstShownPeriod = 5;
    past.press(keys::right);
    past.open();  // the window then stands at period 6
    EXPECT_EQ(past.row(2), " * * * * * * * * *       YEAR 6      YEAR 7      YEAR 8      YEAR 9     YEAR 10 ");
    EXPECT_EQ(past.values(3), columns({"3."}));
    EXPECT_EQ(past.values(22), columns({"-777."}));
    // Rows that run through the analysis still follow the heads: -56 belongs to YEAR 6 and -60 to
    // YEAR 10, on the same page whose operating rows show period 0.
    EXPECT_EQ(past.values(7), columns({"-56.", "-57.", "-58.", "-59.", "-60."}));
    // Ends at 0 although the heads begin at YEAR 6, so after such a draw this field does not tell
    // where the window stands.
    EXPECT_EQ(past.app.session.firstShownPeriod, 0);

    // Three periods: the heads name five, the values fill three columns, and the arrows
    // keep the window at period 1.
    OutputScreen short_(3, 3);
    // With 3 periods the last possible start, 3 - 4, would be negative. The step right must
    // therefore do nothing, and the two steps left must not go below 1.
    short_.press(keys::right).press(keys::left).press(keys::left);
    short_.open();
    EXPECT_EQ(short_.row(2), " * * * * * * * * *       YEAR 1      YEAR 2      YEAR 3      YEAR 4      YEAR 5 ");
    EXPECT_EQ(short_.values(9), columns({"2,001.", "2,002.", "2,003."}));
    EXPECT_EQ(short_.app.session.windowFirst, 1);
}

TEST(OutputScreen, ScrollingClearsOnlyWhenTheWindowShrinks)
{
    // Scrolling inside the life draws over the page; a stray cell stays.
    OutputScreen inside(20, 20, 3);
    // Row 5 is an empty row of the revenue page, so drawing the page does not touch this cell and
    // only a clear can remove the mark. It is set before open(), so it also shows that opening the
    // screen does not clear.
    inside.console.screen().at(5, 30).character = 'X';
    inside.press(keys::right);
    inside.open();
    EXPECT_EQ(inside.cells(5, 30, 1), "X");
    EXPECT_EQ(inside.values(3).substr(0, 12), "        104.");

    // Periods 2 to 6 all lie within the life, so five operating columns are drawn first. One step
    // right leaves only four, and without a clear the old fifth figure would stay beside them.
    OutputScreen shrinking(12, 6, 2);
    shrinking.console.screen().at(5, 30).character = 'X';
    shrinking.press(keys::right);
    shrinking.open();  // periods 3 to 7: past the life of 6
    EXPECT_EQ(shrinking.cells(5, 30, 1), " ");
}

TEST(OutputScreen, FirstWindowStartsAtPeriodZeroWhenNoneWasSet)
{
    // A start of 0 is kept here and shows period 0, whereas the strip of the data inputs screen
    // turns the same 0 into 1.
    OutputScreen screen(12, 12, 0);
    screen.open();
    EXPECT_EQ(screen.row(2), " * * * * * * * * *       YEAR 0      YEAR 1      YEAR 2      YEAR 3      YEAR 4 ");
    EXPECT_EQ(screen.values(3), columns({"0.", "101.", "102.", "103.", "104."}));
}

TEST(OutputScreen, UserLabelsArePaddedOrFollowedDirectlyByTheDollarSign)
{
    OutputScreen screen(12, 12);
    // Label 1 belongs to row 8, which otherwise reads OTHER INCOME, and label 2 to row 11. The
    // label field is 19 cells wide with the dollar sign in column 20: RENTS gets 14 blanks, and
    // the second label, at exactly 19 characters, gets none.
    screen.app.project.lineLabels[1] = "RENTS";
    screen.app.project.lineLabels[2] = "EXACTLY NINETEEN CH";
    screen.open();
    EXPECT_EQ(screen.cells(8, 1, 20), "RENTS              $");
    EXPECT_EQ(screen.cells(11, 1, 20), "EXACTLY NINETEEN CH$");
}

TEST(OutputScreen, SummaryPage)
{
    OutputScreen screen(12, 6, 4);
    // One step up from the revenue page wraps round to the summary, the last page of the ring.
    screen.press(keys::up);
    screen.open();
    EXPECT_TRUE(testing::screenShows(screen, R"(
╔════════════════════════════════════════< 6  12  |  .1  .08  | RR>════════════╗
║ SAMPLE VENTURE.  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  ║
║  RATE-OF-RETURN ANALYSIS                                                     ║
║                                                                              ║
║             F.ASSET INVEST.  =$   120,000.                                   ║
║             WORKING CAPITAL  =$     8,000.                                   ║
║             TOTAL INVEST.    =$   128,000.                                   ║
║             INITIAL EQUITY   =$    50,000.                                   ║
║             ENDING EQUITY    =$        76.K                                  ║
║             T.DEPRECIATION   =$   108,000.                                   ║
║         F.V. INVEST(I=0.1200)=$     2,345.K                                  ║
║         P.V. INVEST(I=0.1500)=$     45,679.                                  ║
║                                                                              ║
║                                         AVERAGE DISTRIBUTION OF REVENUES     ║
║      INFLATION RATE     = 0.0500             VAR.COST    = 0.3500            ║
║      EFFECTIVE TAX RATE = 0.4000             FIXED COST  = 0.2000            ║
║      BORROWING RATE     = 0.1000             CAPITAL REC = 0.1500            ║
║      REINVESTMENT RATE  = 0.0800             TAX COST    = 0.1000            ║
║      COMPOUNDING RATE   = 0.1200             A.T. PROFIT = 0.2000            ║
║      DISCOUNT RATE      = 0.1500                                             ║
║      EQUITY ROR         = 0.1834                                             ║
║                                                                              ║
║                                                                              ║
║  USE ARROWS                'ESC' For Input Screen           '/' Command Bar  ║
╚═══════════════════[ D A T A   O U T P U T   S C R E E N ]════════════════════╝
)"));
    EXPECT_EQ(screen.colours(1, 42), "0/10");
    EXPECT_EQ(screen.colours(2, 3), "0/15");
    EXPECT_EQ(screen.colours(2, 78), "0/15");
    EXPECT_EQ(screen.colours(3, 3), "0/11");
    EXPECT_EQ(screen.colours(14, 42), "0/11");
    EXPECT_EQ(screen.colours(5, 15), "14/0");
    // The window was opened at period 4, so reaching the summary sets it back to the start.
    EXPECT_EQ(screen.app.session.windowFirst, 1);
    // The page prints 0.0800 as the reinvestment rate, yet the project's field is 0 once it has
    // been drawn.
    EXPECT_EQ(screen.app.project.reinvestmentRate, 0);

    OutputScreen lifeCycle(12, 6);
    lifeCycle.app.project.modeRateOfReturn = 0;
    lifeCycle.app.project.modeLifeCycle = 1;
    lifeCycle.app.project.initialEquity = 0;
    // The field counts thousands, and this one is too large to be shown that way: 2,500,000
    // thousand becomes 2,500.M, where the 2,345 above stays 2,345.K.
    lifeCycle.app.project.futureValueInvestK = 2500000;
    lifeCycle.app.project.totalLifeCycleCost = 123456;
    lifeCycle.press(keys::up);
    lifeCycle.open();
    const float total = lifeCycle.app.project.totalLifeCycleCost;
    // Formats the expected amount with the program's own picture function, so this line pins down
    // the label, the picture and the place, not the digits themselves.
    EXPECT_EQ(lifeCycle.cells(3, 3, 40), " LIFE-CYCLE ANALYSIS: TLC = $" + text::formatPicture("#########,.", total));
    EXPECT_EQ(lifeCycle.cells(11, 11, 35), "F.V. INVEST(I=0.1200)=$     2,500.M");
    EXPECT_EQ(lifeCycle.cells(21, 8, 27), "INTERNAL ROR       = 0.1834");
}

TEST(OutputScreen, SensitivityPage)
{
    OutputScreen screen(12, 6);
    // Two steps up from the revenue page pass the summary and stop at the sensitivities.
    screen.press(keys::up).press(keys::up);
    screen.open();
    EXPECT_EQ(screen.row(1), "╔════════════════════════════< 6  12  | $ 50000 |  .1  .08  | RR>══════════════╗");
    EXPECT_EQ(screen.cells(4, 4, 38), " SENSITIVITIES OF SAMPLE VENTURE DATA ");
    EXPECT_EQ(screen.colours(4, 4), "0/15");
    EXPECT_EQ(screen.cells(8, 9, 61), "FIRST PERIOD'S LIFE-CYCLE COST ($'s/UNIT): EQUITY ROR= 0.1500");
    EXPECT_EQ(screen.cells(10, 19, 42), "VALUES:       -10%        100%        +10%");
    EXPECT_EQ(screen.cells(11, 21, 46), "UNITS        12.0        13.0        14.0     ");
    EXPECT_EQ(screen.cells(12, 21, 29), "$'S/UNIT                 16.0");
    // The 29 cells end with the 100% column. Nothing stands under -10% for this line, so the only
    // figure is 16.0.
    EXPECT_EQ(screen.cells(13, 21, 41), "VAR COST     18.0        19.0        20.0");
    EXPECT_EQ(screen.cells(14, 21, 41), "FIXED CST    21.0        22.0        23.0");
    EXPECT_EQ(screen.cells(15, 21, 41), "F.ASSETS     24.0        25.0        26.0");
    EXPECT_EQ(screen.colours(11, 21), "14/0");
}

// The pages form a ring: revenue, cash flow, sensitivities, summary, then revenue again. Down
// walks it forwards and up backwards, so three steps down and one step up reach the same page.
TEST(OutputScreen, PageChanges)
{
    const struct {
        std::vector<std::string> keys;
        const char* shows;  // a text of the page reached, at row 4 or 14
    } cases[] = {
        {{keys::down}, "OPERATING PROFIT"},
        {{keys::down, keys::down, keys::down}, "AVERAGE DISTRIBUTION"},
        {{keys::down, keys::down, keys::up}, "OPERATING PROFIT"},
        {{keys::up, keys::down}, "DOLLARS/UNIT"},
        {{keys::up, keys::left}, "AVERAGE DISTRIBUTION"},                     // the summary page stays
        {{keys::up, keys::up, keys::right}, "AVERAGE DISTRIBUTION"},          // sensitivity gives way to the summary
        {{keys::down, keys::down, "x", keys::left}, "AVERAGE DISTRIBUTION"},  // other keys are ignored
    };
    for (const auto& c : cases) {
        OutputScreen screen(12, 6);
        for (const std::string& key : c.keys) screen.press(key);
        screen.open();
        // Looks at two rows instead of the whole screen because OPERATING PROFIT also stands in
        // row 22 of the revenue page. In row 4 it appears only on the cash-flow page, and row 14
        // holds the summary's heading.
        EXPECT_TRUE(screen.row(4).find(c.shows) != std::string::npos ||
                    screen.row(14).find(c.shows) != std::string::npos)
            << c.shows << "\n"
            << screen.text();
    }
}

TEST(OutputScreen, SlashLeavesAReturnPointThatEscResumes)
{
    OutputScreen screen(12, 6);
    // Set apart from the project's current rate, so that finding 0.07 there afterwards proves the
    // copy back on the way to the command bar.
    screen.app.project.savedBorrowingRate = 0.07f;
    screen.app.project.initialEquity = 500;
    screen.press(keys::down).type("/");
    screen.open();
    EXPECT_EQ(screen.cells(14, 24, 30), " 'Esc' to return output screen");
    EXPECT_EQ(screen.colours(14, 24), "14/0");
    EXPECT_EQ(screen.cells(23, 3, 7), "New.dta") << "the command bar";
    EXPECT_EQ(screen.app.project.borrowingRate, 0.07f) << "the restoring entry";

    // Continues with the same app from the command bar. Esc uses up the return point, and the page
    // open before the slash comes back instead of the revenue page.
    screen.press(keys::escape);
    EXPECT_FALSE(screen.run(screens::Route::commandBar));
    EXPECT_EQ(screen.cells(4, 1, 20), "OPERATING PROFIT   $") << "the cash-flow page again\n" << screen.text();
    EXPECT_TRUE(screen.app.returnPoints.empty());
}

TEST(OutputScreen, EscGoesToTheDataInputsScreen)
{
    OutputScreen screen(12, 6);
    // Starts with a value so that its clearing can be seen. Esc itself leaves no return point; the
    // slash after it is typed on the data inputs screen, which records its own.
    screen.app.session.keyIn = "S";
    screen.press(keys::escape).type("/");
    screen.open();
    EXPECT_EQ(screen.app.session.keyIn, "") << "cleared, then the command bar behind the data inputs";
    EXPECT_EQ(screen.cells(23, 3, 7), "New.dta");
    EXPECT_EQ(screen.app.returnPoints, std::vector{screens::Route::lineNumberPrompt}) << "only the strip's own";
}

// Uses a plain ScriptedApp, since no finished project may be present. The refusal rings the bell
// once, writes its message in row 2 and goes on to the command bar without waiting for a key.
TEST(OutputScreen, NoProjectIsRefused)
{
    ScriptedApp screen;
    screen.app.session.dataState = 1;
    EXPECT_FALSE(screen.run(screens::Route::outputScreen));
    EXPECT_EQ(screen.cells(2, 3, 22), " NO DATA TO PRINT * * ");
    EXPECT_EQ(screen.colours(2, 3), "0/4");
    EXPECT_EQ(screen.terminal.bells(), 1);
    EXPECT_EQ(screen.cells(23, 3, 7), "New.dta");
}

}  // namespace
}  // namespace quorvex::screens::output

namespace quorvex::screens::output {
namespace {

// The journey of the Overview: a sample is loaded and calculated, (S)creen shows its
// results, "/" leaves for the command bar and "Prn" there reopens the PRINT TO menu.
TEST(OutputScreen, AfterACalculationAndBackToThePrintMenu)
{
    ScriptedApp scripted;
    // The run begins at the load and so skips start-up, which means that the defaults have to be
    // set by hand first.
    model::applyDefaults(scripted.app.project);
    scripted.app.session.dataState = 0;
    // Built from the source directory so that the sample is found from whatever directory the
    // tests are started in.
    scripted.app.session.fileName = std::string(QUORVEX_SOURCE_DIR) + "/samples/PRINTSHP.DTA";
    scripted.type("/CS");  // "/" leaves the data inputs screen for the command bar
    EXPECT_FALSE(scripted.run(screens::Route::loadProject));
    EXPECT_EQ(scripted.row(1).substr(0, 20), "PRINT SHOP EXPANSION") << scripted.text();
    EXPECT_EQ(scripted.cells(3, 1, 20), "UNITS  .  .  .     #");
    // Checks only that some figures are there, because they come from a real calculation and not
    // from the prepared project.
    EXPECT_NE(scripted.cells(3, 21, 60), std::string(60, ' '));
    EXPECT_EQ(scripted.cells(25, 1, 1), "╚");

    // Resumes on the same app at the output screen, with the calculated project still in place;
    // the slash leaves for the command bar and the p opens the menu from there.
    scripted.type("/p");
    EXPECT_FALSE(scripted.run(screens::Route::outputScreen));
    EXPECT_EQ(scripted.cells(7, 10, 14), " PRINT TO . . ") << scripted.text();
}

}  // namespace
}  // namespace quorvex::screens::output
