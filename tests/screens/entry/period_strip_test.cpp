/*
 * Checks the five-period strip of the data inputs screen: what its rows show, how far it scrolls
 * and where the keys that leave it lead. The screen tests set project fields and queue keys on a
 * Strip, which holds the sample project, then show() runs the screen over them and the cells and
 * session are read back. One test calls scrollPeriodStrip directly, with no screen at all. Both
 * ways meet in session.firstShownPeriod, the period of the leftmost column.
 */
#include "screens/entry/period_strip.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/sample_project.h"
#include "support/scripted_app.h"

namespace quorvex::screens::entry {
namespace {

namespace keys = console::keys;
using screens::Route;
using testing::ScriptedApp;

// The sample project (12 periods, time unit "QTR.") on the data inputs screen.
struct Strip : ScriptedApp {
    Strip()
    {
        app.project = testing::sampleProject();
        app.session.dataState = 0;
    }
    void show() { EXPECT_FALSE(run(Route::dataInputs)) << text(); }
    std::string values(int row) const { return cells(row, 24, 56); }
};

// Five values right-aligned in 11 cells each plus one closing blank give the 56 cells that
// values() reads from column 24. A value may have at most 11 characters, since the padding count
// is unsigned.
std::string columns(std::initializer_list<const char*> values)
{
    std::string text;
    for (const char* value : values) text += std::string(11 - std::string(value).size(), ' ') + value;
    return text + " ";
}

TEST(PeriodStrip, RowsOfTheFivePeriods)
{
    Strip s;
    // The index is the period, so this lands in the second column. Units drop their fraction (12.7
    // shows as 12), while the credits in row 16 are rounded (1234.5 shows as 1,235.).
    s.app.project.units[2] = 12.7f;
    s.app.project.taxCreditsEntered[1] = 1234.5f;
    s.show();
    EXPECT_EQ(s.values(6), columns({"QTR. 1", "QTR. 2", "QTR. 3", "QTR. 4", "QTR. 5"}));
    EXPECT_EQ(s.values(7), columns({"12250", "12", "12750", "13000", "13250"})) << "units rounded down";
    EXPECT_EQ(s.values(8), columns({"42.75", "43.00", "43.25", "43.50", "43.75"}));
    EXPECT_EQ(s.values(9), columns({"1,210.", "1,220.", "1,230.", "1,240.", "1,250."}));
    EXPECT_EQ(s.values(13), columns({"0.", "0.", "0.", "0.", "0."}));
    EXPECT_EQ(s.values(15), columns({"0.", "0.", "1,500.", "0.", "0."}));
    EXPECT_EQ(s.values(16), columns({"1,235.", "0.", "0.", "0.", "0."})) << "the credits as entered";
    EXPECT_EQ(s.colours(6, 24), "0/11");
    EXPECT_EQ(s.colours(6, 79), "0/11");
    EXPECT_EQ(s.colours(7, 24), "15/1");
    EXPECT_EQ(s.colours(16, 79), "15/1");
    EXPECT_EQ(s.console.screen().foreground, 14);
    EXPECT_EQ(s.app.session.firstShownPeriod, 1) << "0 becomes 1";
}

TEST(PeriodStrip, ScrollStepsStayWithinTheTimeFrame)
{
    const struct {
        // The last first period is periods - 4, so that five columns stay filled: 12 periods stop
        // at 8, 6 at 2 and 5 at 1. With 3 periods that would be -1, and the strip stays at 1.
        float periods, first, step, expected;
    } steps[] = {
        {12, 1, 1, 2}, {12, 8, 1, 8}, {12, 7, 1, 8}, {12, 1, -1, 1}, {12, 5, -1, 4},
        {3, 1, 1, 1},  {3, 1, -1, 1}, {5, 1, 1, 1},  {6, 1, 1, 2},
    };
    for (const auto& step : steps) {
        model::Project project;
        project.analysisPeriods = step.periods;
        Session session;
        session.firstShownPeriod = step.first;
        scrollPeriodStrip(project, session, step.step);
        EXPECT_EQ(session.firstShownPeriod, step.expected) << step.periods << " " << step.first << " " << step.step;
    }
}

TEST(PeriodStrip, ArrowsScrollTheStripOnTheScreen)
{
    Strip s;
    // Ten steps from period 1 stop at 8, so one step left gives 7. Were the surplus presses
    // remembered, the strip would still stand at 8.
    for (int i = 0; i < 10; ++i) s.press(keys::right);
    s.press(keys::left);
    s.show();
    EXPECT_EQ(s.values(6), columns({"QTR. 7", "QTR. 8", "QTR. 9", "QTR. 10", "QTR. 11"})) << s.text();
    EXPECT_EQ(s.values(7), columns({"13750", "14000", "14250", "14500", "14750"}));

    Strip window;  // the window that the output screen left
    window.app.session.firstShownPeriod = 6;
    window.show();
    EXPECT_EQ(window.cells(6, 24, 11), "     QTR. 6");
}

TEST(PeriodStrip, SlashLeavesAReturnPointThatEscResumesAtTheLineNumberPrompt)
{
    Strip s;
    s.type("/");
    // Makes the rate differ from the saved one, so that the equality below can come only from
    // leaving the strip.
    s.app.project.borrowingRate = 0.5f;
    s.show();
    EXPECT_EQ(s.cells(23, 3, 7), "New.dta") << s.text();
    EXPECT_EQ(s.app.project.borrowingRate, s.app.project.savedBorrowingRate) << "the restoring entry";
    EXPECT_EQ(s.app.returnPoints, std::vector{Route::lineNumberPrompt});

    // The second run goes on with the same app, so Esc finds the return point left by the first
    // and uses it up.
    s.press(keys::escape);
    EXPECT_FALSE(s.run(Route::commandBar));
    EXPECT_EQ(s.cells(23, 2, 16), " LINE NUMBER: ? ") << s.text();
    EXPECT_EQ(s.cells(3, 2, 10), "          ") << "on the wiped screen";
    EXPECT_EQ(s.app.session.dataState, 2);
    EXPECT_TRUE(s.app.returnPoints.empty());

    // An item number then edits that item as usual.
    s.type("14\r40\r");
    EXPECT_FALSE(s.run(Route::lineNumberPrompt));
    EXPECT_EQ(s.app.project.taxRate, 0.4f);
    EXPECT_EQ(s.cells(18, 2, 19), "14. TAX RATE  .4000") << s.text();
}

TEST(PeriodStrip, KeepsOneReturnPointPending)
{
    Strip s;
    s.app.returnPoints = {Route::outputScreenResume};
    // Both slashes leave the strip, yet the prompt is recorded once, above the older point, which
    // must survive.
    s.type("/d/");  // the strip, the command bar's Data.Inputs, the strip again
    s.show();
    EXPECT_EQ(s.app.returnPoints, (std::vector{Route::outputScreenResume, Route::lineNumberPrompt}));
}

TEST(PeriodStrip, KeysThatLeaveTheScreen)
{
    Strip output;
    output.press(keys::escape);
    output.show();
    EXPECT_EQ(output.app.session.keyIn, "S");
    EXPECT_NE(output.row(25).find("D A T A   O U T P U T"), std::string::npos) << output.text();

    Strip refreshed;
    // Emptied so that only a new calculation can fill it: 42.75 * 12250 = 523687.5, which a float
    // holds exactly, hence the plain comparison.
    refreshed.app.project.operatingRevenues[1] = 0;
    refreshed.type("R");
    refreshed.show();
    EXPECT_EQ(refreshed.app.project.operatingRevenues[1], 42.75f * 12250) << "a pass filled the tables";
    EXPECT_EQ(refreshed.cells(23, 9, 5), "<- ->") << "back on the strip\n" << refreshed.text();

    // Only the capital R recalculates; the small one leads to the prompt like any other key tried
    // here.
    for (const char* key : {"r", "x", "\r"}) {
        Strip other;
        other.type(key);
        other.show();
        EXPECT_EQ(other.cells(23, 2, 16), " LINE NUMBER: ? ") << key << "\n" << other.text();
    }
}

}  // namespace
}  // namespace quorvex::screens::entry
