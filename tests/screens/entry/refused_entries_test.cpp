// A refused answer ("Redo from start") is asked again in its place: once the next answer
// is taken, the entry screens show nothing of the refused one nor of the refusal.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/loaded_sample.h"
#include "support/screen_expectation.h"
#include "support/scripted_app.h"

namespace quorvex::screens::entry {
namespace {

using testing::ScriptedApp;

// Ends each answer with its own Enter, so an empty string stands for Enter alone.
std::string lines(std::initializer_list<const char*> answers)
{
    std::string keys;
    for (const char* answer : answers) keys += std::string(answer) + "\r";
    return keys;
}

// Past the title screens to the command bar, then New.
const std::string newProject = "xcn";
// Each of these key sequences extends the one before and stops at the first prompt of the next
// step. They must stay in this order, because globals of one file are initialized from top to
// bottom and a later one copies the earlier.
const std::string toInvestmentFactors = newProject + lines({"RIVER MILL", "10", "8", "RR"});
const std::string toAssets = toInvestmentFactors + lines({"2", "35", "5", "3", "9", "50000", "8", "4"});
// A comma separates two values within one answer: "3,20000" is a single entry of two numbers, and
// the lone comma after it is an answer with both left empty, which leads on to the operating
// rates.
const std::string toOperatingRates = toAssets + lines({"100000", "400000", "5000", "3,20000", ","});
const std::string toFirstDollars = toOperatingRates + lines({"1", "0.5", "2", "F", "1000"});

// The screen, its colours and the cursor, to compare two runs whole.
std::string everything(const ScriptedApp& scripted)
{
    // The colours are compared cell by cell because a blank cell can still carry the colour of
    // something that was wiped, which the text alone would not show.
    std::string all = scripted.text();
    for (int row = 1; row <= console::screenRows; ++row)
        for (int column = 1; column <= console::screenColumns; ++column) all += scripted.colours(row, column) + " ";
    const console::Screen& screen = scripted.console.screen();
    return all + std::to_string(screen.cursorRow) + "," + std::to_string(screen.cursorColumn);
}

// Builds a new app for each call, so the two runs that are compared share no state and can differ
// only through their keys.
std::string afterTyping(const std::string& keys, bool fromTheSample)
{
    ScriptedApp scripted;
    if (fromTheSample) {
        testing::loadSample(scripted, "APARTMNT.DTA");
        // Enter on the data inputs screen leads to the LINE NUMBER prompt, where the keys that
        // follow begin with an item number.
        scripted.press("\r");
    }
    scripted.type(keys);
    EXPECT_FALSE(scripted.run(fromTheSample ? Route::dataInputs : Route::startUp)) << scripted.text();
    return everything(scripted);
}

TEST(RefusedEntries, TheInvestmentFactorsShowOnlyTheAnswersTaken)
{
    ScriptedApp scripted;
    // Five answers for three prompts: "abc" is no number and 1e39 exceeds the largest float (about
    // 3.4e38), so both are refused. 3, 35 and 5 are taken, and the run ends with the fourth prompt
    // still open.
    scripted.type(toInvestmentFactors + lines({"abc", "1e39", "3", "35", "5"}));
    EXPECT_FALSE(scripted.run());
    EXPECT_TRUE(testing::screenShows(scripted, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
║                                                                              ║
║        INVESTMENT FACTORS                                                    ║
║                                                                              ║
║  WORKING CAPITAL(%/PERIOD) .? 3                                              ║
║  EFFECTIVE TAX RATE(%) . . .? 35                                             ║
║  INFLATION RATE(%) . . . . .? 5                                              ║
║  COMPOUNDING RATE(%) . . . .?                                                ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)"));
    // Typed as a percentage, stored as a fraction: 3 becomes 0.03.
    EXPECT_EQ(scripted.app.project.workingCapitalRate, 0.03f);

    // While the answer is asked again, the refusal stands under it inside the frame.
    ScriptedApp refused;
    // Without a further answer the run stops while the question is being asked again.
    refused.type(toInvestmentFactors + lines({"abc"}));
    EXPECT_FALSE(refused.run());
    // The 47 blanks reach the frame at column 80, which shows that "abc" is gone from the prompt's
    // row before a new answer is typed.
    EXPECT_EQ(refused.row(6), "║  WORKING CAPITAL(%/PERIOD) .? " + std::string(47, ' ') + "║") << refused.text();
    EXPECT_EQ(refused.row(7), "║  Redo from start" + std::string(61, ' ') + "║");
}

TEST(RefusedEntries, ARefusedAnswerLeavesNothingOnAnyEntryScreen)
{
    const struct {
        const char* where;
        // Must end exactly at the prompt under test; one answer too few or too many would send the
        // refused text to another question.
        std::string before;  // the keys that reach the prompt
        const char* refused;
        const char* taken;
        bool fromTheSample = false;  // on the data inputs screen of a loaded sample
    } prompts[] = {
        {"title", newProject, "MILL, RIVER", "RIVER MILL"},
        {"time frame", newProject + lines({"T"}), "ten", "10"},
        {"life", newProject + lines({"T", "10"}), "1e39", "8"},
        {"equity", toInvestmentFactors + lines({"2", "35", "5", "3", "9"}), "50,000", "50000"},
        {"assets", toAssets, "1OO000", "100000"},
        {"new fixed assets", toAssets + lines({"100000", "400000", "5000"}), "", "3,20000"},
        {"operating rates", toOperatingRates + lines({"1"}), "0.5%", "0.5"},
        {"first-period dollars", toFirstDollars + lines({"50"}), "20$", "20"},
        {"an item's rate", "14\r", "thirty", "35", true},
        {"an item's period list", "6\r", "4", "4,700", true},
    };
    // Types the refused answer and then a good one in one run, and only the good one in another.
    // Both must end with the same screen, so no expected picture is needed for each prompt. The
    // refused texts fail in different ways: "50,000" splits at its comma into two values, "1OO000"
    // holds letters O, and "0.5%" and "20$" have a sign after the number.
    for (const auto& prompt : prompts) {
        const std::string refusedThenTaken =
            afterTyping(prompt.before + lines({prompt.refused, prompt.taken}), prompt.fromTheSample);
        EXPECT_EQ(refusedThenTaken, afterTyping(prompt.before + lines({prompt.taken}), prompt.fromTheSample))
            << prompt.where;
    }
}

TEST(RefusedEntries, AnItemsEntryLeavesNothingUnderTheDataInputsScreen)
{
    // Item 4 as a first-period value: "UNITS  FOR  REVENUE(#) .? 3500" stood at row 5,
    // column 4, where the data inputs screen draws nothing.
    ScriptedApp scripted;
    testing::loadSample(scripted, "APARTMNT.DTA");
    // "4" picks the item, and the F stands before the amount within the same answer, so 3500 goes
    // to period 1.
    scripted.press("\r").type("4\rF3500\r");
    EXPECT_FALSE(scripted.run(Route::dataInputs));
    // Column 4, where the U of UNITS stood, has to be the blank just before INVEST.
    EXPECT_EQ(scripted.cells(5, 1, 23), "║   INVEST. TAX CREDIT ") << scripted.text();
    EXPECT_EQ(scripted.cells(5, 39, 11), std::string(11, ' '));
    EXPECT_EQ(scripted.cells(23, 2, 16), " LINE NUMBER: ? ");
    EXPECT_EQ(scripted.app.project.units[1], 3500);
}

}  // namespace
}  // namespace quorvex::screens::entry
