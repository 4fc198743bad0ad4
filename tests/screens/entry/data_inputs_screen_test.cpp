/*
 * Checks the data inputs screen, from its full picture down to the number read from a typed line.
 * A sample is loaded, the project or the queued keys are adjusted, and only then is the screen run
 * until the script ends. The screen first waits at the period strip; Enter switches to the line
 * number prompt, where a number picks an item, an empty line goes back and a slash leaves for the
 * command bar. The session's data state follows this, 0 at the strip and 2 from the prompt on.
 * Projects without enough data are drawn in part and give way to the command bar.
 */
#include "screens/entry/data_inputs_screen.h"

#include <gtest/gtest.h>

#include "support/loaded_sample.h"
#include "support/screen_expectation.h"

namespace quorvex::screens::entry {
namespace {

using screens::Route;
using testing::ScriptedApp;

// Repeats a piece of several characters, which the fill constructor of std::string cannot do. A
// count of zero gives an empty string.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A loaded sample on the data inputs screen; the strip waits for a key.
struct SampleOnScreen : ScriptedApp {
    // Loading and showing are separate steps, so a test can change the project or queue keys
    // before anything is drawn.
    explicit SampleOnScreen(const char* sample = "APARTMNT.DTA") { testing::loadSample(*this, sample); }
    void show() { EXPECT_FALSE(run(Route::dataInputs)) << text(); }
};

TEST(DataInputsScreen, ALoadedSampleShowsEveryItem)
{
    SampleOnScreen s;
    s.show();
    // The figures hang together: 2,400,000 depreciable plus 350,000 other makes the investment of
    // 2,750,000. Inflation of .0250 lifts the 14,400 per unit to 14,760 in year 2. The
    // depreciation is 2,400,000 * 0.9 / 20 = 108,000 for each year of the life.
    EXPECT_TRUE(testing::screenShows(s, R"(
[$=$]═══════════════════════< D A T A   I N P U T S >══════════════════════[$=$]
║                                                                              ║
║1. TITLE: APARTMENT BLOCK, RIVERSIDE                                          ║
║2. BEGIN.INVEST: $   2,750,000. =  2,400,000.(depr) +    350,000.(non-depr)   ║
║   INVEST. TAX CREDIT = $          0.            3. EQUITY = $     600,000.   ║
║DATA ENTRIES  - - - >      YEAR 1     YEAR 2     YEAR 3     YEAR 4     YEAR 5 ║
║ 4. NUMBER OF UNITS(#)         48         48         48         48         48 ║
║ 5. DOLLARS/UNIT ($'s)  14,400.00  14,760.00  15,129.00  15,507.22  15,894.90 ║
║ 6. OTHER INCOME     $         0.         0.         0.         0.         0. ║
║ 7. REPAIRS          $     1,200.     1,230.     1,261.     1,292.     1,325. ║
║ 8. PAYROLL COSTS    $    60,000.    61,500.    63,038.    64,613.    66,229. ║
║ 9. ADMIN & GEN COSTS$    45,000.    46,125.    47,278.    48,460.    49,672. ║
║10. NEW FIXED ASSETS $         0.         0.         0.         0.         0. ║
║11. DEPRECIATION . . $   108,000.   108,000.   108,000.   108,000.   108,000. ║
║12. TAX DEBITS . . . $         0.         0.         0.         0.         0. ║
║13. TAX CREDITS  . . $         0.         0.         0.         0.         0. ║
║══════════════════════════════════════════════════════════════════════════════║
║14. TAX RATE  .3000   18. BORROWING RATE     .0850   22. REV.ADVAL      .0050 ║
║15. INFLATION .0250   19. REINVESTMENT RATE  .0400   23. INVEN.ADVAL C  .0000 ║
║16. COMPOUND  .0000   20. WORKING CAPITAL    .0100   24. F.ASSET.ADVAL  .0120 ║
║17. DISCOUNT  .0900   21. ANALYTIC MODE:  R.O.R.     25. DATA CURVES          ║
║LINE LABELS: DEFAULT               ECONOMIC LIFE =  20       TIME FRAME =  20 ║
║ USE:  <- -> TO SCROLL,        'ENTER' TO TOGGLE,  &         'ESC' FOR OUTPUTS║
╚══════════════════════════════════════════════════════════════════════════════╝
)"));
    // Frame and dividers green, headings of the rows bright white on blue, prompts and
    // rates yellow, values bright white, the strip's heads black on light cyan, the
    // bottom lines black on light green, the keys of the footer yellow in light cyan.
    EXPECT_TRUE(testing::coloursShow(s, R"(
GGGGGgggggggggggggggggggggggGGGGGGGGGGGGGGGGGGGGGGGGGggggggggggggggggggggggGGGGG
g                                                                              g
gyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwww                                          g
gyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy   g
g   yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy           yyyyyyyyyyyyyyyyyyyyyyyyyyy   g
gnnnnnnnnnnnnnnnnnnnnnnccccccccccccccccccccccccccccccccccccccccccccccccccccccccg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gyyyyyyyyyyyyyyyyyyy   yyyyyyyyyyyyyyyyyyyyyyyyyyyy   yyyyyyyyyyyyy      yyyyyyg
gyyyyyyyyyyyyyyyyyyy   yyyyyyyyyyyyyyyyyyyyyyyyyyyy   yyyyyyyyyyyyyyyyy  yyyyy g
gyyyyyyyyyyyyyyyyyyy   yyyyyyyyyyyyyyyyyyyyyyyyyyyy   yyyyyyyyyyyyyyyyy  yyyyy g
gyyyyyyyyyyyyyyyyyyy   yyyyyyyyyyyyyyyyyyyccccccc     yyyyyyyyyyyyyyy          g
gGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGg
gkkkkkkkyyyyykkkkkkkkkkkkkkkkkkkkyyyyykkkkkkkkkkkkkkkkkkkkkkkkkyyykkkkkkkkkkkkkg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
)",
                                     {{'g', "2/0"},
                                      {'y', "14/0"},
                                      {'w', "15/0"},
                                      {'B', "15/1"},
                                      {'n', "0/15"},
                                      {'c', "0/11"},
                                      {'G', "0/10"},
                                      {'k', "11/0"}}));
    // The screen stores the mode as text with its leading space, the same seven characters that
    // stand after item 21.
    EXPECT_EQ(s.app.project.analysisOption, " R.O.R.");
    // Mode 5 marks later edits as coming from this screen, so that the curves, for example, return
    // here and not to the refresh pass.
    EXPECT_EQ(s.app.session.entryMode, 5);
}

TEST(DataInputsScreen, TheEmptyProjectAtStartUpGivesWayToTheCommandBar)
{
    ScriptedApp scripted;
    // These two keys lead past the title screens. The run then starts without a route, as the
    // program does, with no project loaded.
    scripted.type("xc");
    EXPECT_FALSE(scripted.run());
    EXPECT_EQ(scripted.cells(2, 57, 21), " WARNING:INVEST= $ 0 ") << scripted.text();
    EXPECT_EQ(scripted.colours(2, 57), "0/12");
    EXPECT_EQ(scripted.cells(10, 40, 20), " *  *  NO DATA *  * ");
    EXPECT_EQ(scripted.colours(10, 40), "0/12");
    EXPECT_EQ(scripted.cells(3, 2, 10), "1. TITLE: ");
    EXPECT_EQ(scripted.cells(6, 24, 11), "           ") << "no period strip";
    // The command bar on row 23 shows that the screen did not stop to wait at the strip.
    EXPECT_EQ(scripted.cells(23, 3, 7), "New.dta");
}

TEST(DataInputsScreen, TheWarningShowsForAnInvestmentBelow500)
{
    // The limit itself, 500, gives no warning and 499.99 does. A negative investment counts as
    // below the limit.
    for (const float investment : {500.0f, 499.99f, -20.0f, 2750000.0f}) {
        SampleOnScreen s;
        s.app.project.beginningInvestment = investment;
        s.show();
        // The comparison stops at the dollar sign because the amount after it differs from case to
        // case.
        const bool warned = s.cells(2, 57, 18) == " WARNING:INVEST= $";
        EXPECT_EQ(warned, investment < 500) << investment << "\n" << s.text();
    }
}

TEST(DataInputsScreen, LongLabelsAreCutToTheirColumns)
{
    SampleOnScreen s;
    // Label 1 names item 6, label 2 item 7 and label 3 item 22, while label 8 replaces the word
    // YEAR over the strip.
    auto& labels = s.app.project.lineLabels;
    labels[1] = "RENTS AND PARKING FEES PAID";  // 22 shown, reaching past column 22
    labels[2] = "DIRECT COSTS OF HEATING";
    labels[3] = "REVENUE AD VALOREM";
    labels[8] = "QTR.";
    s.show();
    // The 22 cells hold four for the item number and the first 18 characters of the label. The
    // strip begins right after them at column 24.
    EXPECT_EQ(s.cells(9, 2, 22), " 6. RENTS AND PARKING ") << s.text();
    EXPECT_EQ(s.cells(10, 2, 22), " 7. DIRECT COSTS OF HE");
    // This label is cut to 13 characters, so the rate behind it keeps its column.
    EXPECT_EQ(s.cells(18, 55, 24), "22. REVENUE AD VA  .0050");
    // Each heading fills the 11 columns of its period and is set to the right, with the period
    // number after the label.
    EXPECT_EQ(s.cells(6, 24, 11), "     QTR. 1");
}

TEST(DataInputsScreen, ALifeBelowThreeStopsAfterTheLabelSetName)
{
    SampleOnScreen s;
    // One below the smallest life of 3; the loaded sample has 20.
    s.app.project.projectLife = 2;
    s.show();
    EXPECT_EQ(s.cells(23, 3, 7), "New.dta") << "the command bar follows\n" << s.text();
    EXPECT_EQ(s.row(1).find("D A T A"), std::string::npos) << "no banner";
    EXPECT_EQ(s.cells(7, 24, 11), "           ") << "no strip";
    EXPECT_EQ(s.cells(21, 55, 15), "25. DATA CURVES") << "the fixed part is shown";
}

TEST(DataInputsScreen, TheLineNumberPromptBlanksTheBottomLines)
{
    SampleOnScreen s;
    s.press("\r");
    s.show();
    // Two blanks and 38 pairs of a dot and a space fill the 78 columns between the frame lines.
    EXPECT_EQ(s.row(22), "║  " + repeated(". ", 38) + "║") << s.text();
    // Black on black: the dots are on the screen as characters but cannot be seen.
    EXPECT_EQ(s.colours(22, 4), "0/0");
    EXPECT_EQ(s.row(23), "║ LINE NUMBER: ? " + std::string(34, ' ') + "[ENTER  '/' FOR Command Bar]║");
    EXPECT_EQ(s.colours(23, 2), "0/10");
    EXPECT_EQ(s.colours(23, 60), "0/15");
    EXPECT_EQ(s.terminal.bells(), 1);
}

TEST(DataInputsScreen, LineNumberAnswers)
{
    // Numbers from 1 to 25 pick an item. The limits apply to the number as typed, before any
    // rounding, so 0.4 and 25.4 are refused although they would round to 0 and 25. Text without a
    // number counts as 0 and is refused as well.
    const struct {
        const char* answer;
        bool lineNumberAgain;  // the screen shown again, waiting at the prompt
        float editItem;
    } answers[] = {
        {"0", true, 0},        {"26", true, 26},    {"-1", true, -1},   {"word", true, 0},
        {"25.4", true, 25.4f}, {"0.4", true, 0.4f}, {"7abc", false, 4},  // item 7, whose first-or-specific question
                                                                         // counts it down by 3
    };
    for (const auto& answer : answers) {
        SampleOnScreen s;
        s.press("\r").type(answer.answer).press("\r");
        s.show();
        EXPECT_EQ(s.cells(23, 2, 16) == " LINE NUMBER: ? ", answer.lineNumberAgain) << answer.answer << "\n"
                                                                                    << s.text();
        // State 2 covers both outcomes, the prompt asked again and the question of the chosen
        // item.
        EXPECT_EQ(s.app.session.dataState, 2) << answer.answer;
        // A refused answer leaves no item behind, so 0 is expected whatever number the table
        // lists. For 7abc the item is 7 - 3 = 4.
        EXPECT_FLOAT_EQ(s.app.session.editItem, answer.lineNumberAgain ? 0 : answer.editItem) << answer.answer;
        if (!answer.lineNumberAgain) {
            EXPECT_EQ(s.cells(6, 4, 30), "(F)IRST OR (S)PECIFIC PERIODS?");
        }
    }
}

TEST(DataInputsScreen, TheItemIsTheNumberTheAnswerBeginsWith)
{
    // Leading blanks and a sign are accepted and reading stops at the first character that does
    // not fit. In "1e" the exponent has no digits, so the 1 alone counts, while "1e1" is 10. No
    // number at all gives 0, and 1e99, which no float can hold, is limited to 1e30.
    const struct {
        const char* answer;
        float number;
    } answers[] = {
        {"14", 14},  {" 2.6", 2.6f}, {"7abc", 7}, {"+5", 5}, {"-1", -1}, {".5", 0.5f},
        {"1e1", 10}, {"1e", 1},      {"word", 0}, {"-", 0},  {"", 0},    {"1e99", 1e30f},  // kept within a float
    };
    for (const auto& answer : answers) EXPECT_EQ(leadingNumber(answer.answer), answer.number) << answer.answer;
}

TEST(DataInputsScreen, EnterTogglesBetweenTheStripAndThePromptAndSlashLeaves)
{
    SampleOnScreen toggled;
    // The first Enter opens the prompt; the second is an empty answer to it, which goes back to
    // the strip.
    toggled.press("\r").press("\r");
    toggled.show();
    EXPECT_EQ(toggled.app.session.dataState, 0);
    EXPECT_EQ(toggled.cells(22, 36, 17), " ECONOMIC LIFE = ") << "the bottom lines again\n" << toggled.text();
    EXPECT_EQ(toggled.cells(23, 9, 5), "<- ->");

    SampleOnScreen left;
    // At the prompt the slash is part of a typed line and needs Enter.
    left.press("\r").type("/\r");
    // A rate unlike the saved one, so that the restoring on the way to the command bar has
    // something to undo.
    left.app.project.borrowingRate = 0.5f;
    left.show();
    EXPECT_EQ(left.cells(23, 3, 7), "New.dta") << left.text();
    EXPECT_EQ(left.app.session.dataState, 0);
    EXPECT_EQ(left.app.project.borrowingRate, left.app.project.savedBorrowingRate) << "the restoring entry";
    EXPECT_TRUE(left.app.returnPoints.empty()) << "the prompt leaves no return point";
}

}  // namespace
}  // namespace quorvex::screens::entry
