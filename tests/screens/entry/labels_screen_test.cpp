/*
 * Runs the labels screen on scripted keys and checks the drawn lists, the label edits, the time
 * unit choice and the way out to the command bar. LabelsOnScreen sets up a project with default
 * labels and exposes it beside the scripted terminal. It serves both as a base of the test fixture
 * and as a separate object where a test needs a second, unedited start. Edits go into the project
 * while the typing is still going on, so a script may stop halfway and still be checked.
 */
#include "screens/entry/labels_screen.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/scripted_app.h"

namespace quorvex::screens::entry {
namespace {

using screens::Route;

// The labels screen over a project with the default labels.
struct LabelsOnScreen {
    LabelsOnScreen()
    {
        model::applyDefaults(project);
        project.projectTitle = "MILL, NORTH SITE";
        scripted.app.session.dataState = 0;
    }
    // Runs the screen on the keys typed until they run out.
    void run(std::string_view keys)
    {
        // Keys are added to those already queued, so a test may type or press some first. The
        // screen then starts anew from its route.
        scripted.type(keys);
        EXPECT_FALSE(scripted.run(Route::labels));
    }

    testing::ScriptedApp scripted;
    // This refers into scripted, which must therefore be declared first. A copy of the struct
    // would still refer to the original's project.
    model::Project& project = scripted.app.project;
};

struct LabelsScreen : ::testing::Test, LabelsOnScreen {};

TEST_F(LabelsScreen, ShowsTheLabelsBesideTheDefaultList)
{
    // One label differs from its default, so the left column must show the project and the right
    // column the fixed list.
    project.lineLabels[3] = "SALES TAX";
    // A number other than 0 is needed here to prove that showing the screen resets it.
    project.runNumber = 4;
    run("");
    const auto& s = scripted;
    EXPECT_EQ(s.cells(1, 1, 2), "╔═") << s.text();
    EXPECT_EQ(s.cells(2, 4, 22), " L A B E L S   *   *  ");
    EXPECT_EQ(s.colours(2, 4), "0/15");
    EXPECT_EQ(s.cells(23, 58, 21), " '/' FOR Command Bar ");
    EXPECT_EQ(s.colours(23, 58), "0/15");
    EXPECT_EQ(s.cells(4, 8, 16), "MILL, NORTH SITE");
    EXPECT_EQ(s.colours(4, 8), "15/0");
    EXPECT_EQ(s.cells(8, 5, 24), " FILE NAME (0): DEFAULT ");
    EXPECT_EQ(s.colours(8, 5), "0/10");
    EXPECT_EQ(s.colours(8, 27), "0/10");
    EXPECT_EQ(s.cells(8, 48, 22), " Default Labels . . . ");
    EXPECT_EQ(s.colours(8, 48), "0/11");
    // The ninth line has two blanks because the default time unit is stored as " YEAR", while the
    // default list shows "YEAR".
    const char* lines[] = {"1. OTHER INCOME",        "2. DIRECT COSTS",      "3. SALES TAX",
                           "4. PAYROLL COSTS",       "5. ADMIN & GEN COSTS", "6. INVEN.ADVAL COSTS",
                           "7. F.ASSET.ADVAL COSTS", "8. TAXABLE EARNINGS",  "9.  YEAR"};
    const char* defaults[] = {"OTHER INCOME",        "DIRECT COSTS",      "REV.AVAL",
                              "PAYROLL COSTS",       "ADMIN & GEN COSTS", "INVEN.ADVAL COSTS",
                              "F.ASSET.ADVAL COSTS", "TAXABLE EARNINGS",  "YEAR"};
    for (int line = 0; line < 9; ++line) {
        const std::string shown = lines[line];
        // One cell more than the label is read, so that leftover text behind it would fail the
        // comparison.
        EXPECT_EQ(s.cells(10 + line, 15, static_cast<int>(shown.size()) + 1), shown + " ");
        EXPECT_EQ(s.colours(10 + line, 15), "14/0");
        const std::string listed = defaults[line];
        EXPECT_EQ(s.cells(10 + line, 50, static_cast<int>(listed.size()) + 1), listed + " ");
        EXPECT_EQ(s.colours(10 + line, 50), "14/0");
    }
    EXPECT_EQ(s.cells(20, 14, 8), " LINE # ");
    EXPECT_EQ(scripted.app.session.keyIn, "");
    EXPECT_EQ(project.runNumber, 0);
}

TEST_F(LabelsScreen, EachLineKeyRetypesItsLabel)
{
    const struct {
        const char* key;
        int label;
    } lines[] = {{"1", 1}, {"3", 3}, {"7", 7}, {"8", 10}, {"0", 9}};
    // The key is not the slot in two cases: 8 edits label 10 and 0 edits label 9. Label 8 belongs
    // to key 9, which asks for a time unit instead.
    for (const auto& line : lines) {
        LabelsOnScreen screen;
        screen.run(std::string(line.key) + "RENTS, LEASES\r");
        EXPECT_EQ(screen.project.lineLabels[line.label], "RENTS, LEASES") << "key " << line.key;
        model::Project expected = project;
        expected.lineLabels[line.label] = "RENTS, LEASES";
        // Comparing the other slots as well catches an edit that lands in the right label but also
        // disturbs a neighbour.
        for (int other = 1; other <= 10; ++other)
            EXPECT_EQ(screen.project.lineLabels[other], expected.lineLabels[other]);
    }
}

TEST_F(LabelsScreen, TheFieldShowsWhatIsTypedSoFar)
{
    run("0PLAN");
    const auto& s = scripted;
    // The prompt takes 20 cells from column 5, so the field covers columns 25 to 43: 4 typed
    // characters and 15 dots.
    EXPECT_EQ(s.cells(20, 5, 39), " LABELS' FILE NAME: PLAN...............") << s.text();
    EXPECT_EQ(s.colours(20, 25), "0/15");
    // The two colour numbers are equal in the unused cells, so the dots do not stand out from the
    // field.
    EXPECT_EQ(s.colours(20, 29), "15/15");
    EXPECT_EQ(s.colours(20, 43), "15/15");
    // No Enter was typed, which shows that the label is stored as it is being typed.
    EXPECT_EQ(project.lineLabels[9], "PLAN");

    LabelsOnScreen line;
    line.run("4X");
    EXPECT_EQ(line.scripted.cells(20, 14, 13), " LINE # 4: X.");
}

TEST_F(LabelsScreen, EnterAtOnceOrAtSignLeavesWhatWasTyped)
{
    run("2\r");
    // Choosing a line empties its label before the first character, so Enter at once leaves it
    // empty and does not bring the default back.
    EXPECT_EQ(project.lineLabels[2], "");
    EXPECT_EQ(scripted.cells(11, 15, 4), "2.  ") << "the screen was drawn again";
    run("5A B@");
    EXPECT_EQ(project.lineLabels[5], "A B");
    EXPECT_EQ(project.lineLabels[0], "");
}

TEST_F(LabelsScreen, TheNineteenthCharacterEndsTheEdit)
{
    // The letters A to S are 19 characters and fill the field. The edit closes without Enter, and
    // the x is then read as a line key.
    run("1ABCDEFGHIJKLMNOPQRSx");
    EXPECT_EQ(project.lineLabels[1], "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(scripted.cells(10, 15, 23), "1. ABCDEFGHIJKLMNOPQRS ") << scripted.text();
    EXPECT_EQ(scripted.terminal.keysLeft(), 0u) << "the next key chose a line";
}

TEST_F(LabelsScreen, KeysThatWouldNotReadBackAreNotTaken)
{
    // The left arrow, the quote and Escape are dropped, but the comma is kept. It also ends the
    // hex escape: a B straight after \x1B would be read as one more hex digit.
    scripted.type("6A").press(console::keys::left).type("\"\x1B,B\r");
    EXPECT_FALSE(scripted.run(Route::labels));
    EXPECT_EQ(project.lineLabels[6], "A,B");
}

TEST_F(LabelsScreen, BackspaceErasesTheLastCharacterTyped)
{
    // The first Backspace meets an empty label, then A and B are typed and the second one removes
    // the B.
    run("1\bAB\b");
    EXPECT_EQ(project.lineLabels[1], "A") << "Backspace on an empty label does nothing";
    EXPECT_EQ(scripted.cells(20, 25, 19), "A..................") << scripted.text();
    EXPECT_EQ(scripted.colours(20, 25), "0/15");
    EXPECT_EQ(scripted.colours(20, 26), "15/15") << "the erased cell is part of the empty field again";

    LabelsOnScreen corrected;
    corrected.run("1AB\bC\r");
    EXPECT_EQ(corrected.project.lineLabels[1], "AC");
}

TEST_F(LabelsScreen, NineChoosesTheTimeUnit)
{
    const struct {
        const char* answer;
        // The leading blank tells the default " YEAR" from the chosen "YEAR", so the last two
        // answers prove that nothing was stored.
        const char* timeUnit;
    } answers[] = {{"1", "MONTH"}, {"2", "QTR."}, {"3", "YEAR"}, {"4", " YEAR"}, {"", " YEAR"}};
    for (const auto& answer : answers) {
        LabelsOnScreen screen;
        screen.run(std::string("9") + answer.answer + "\r");
        EXPECT_EQ(screen.project.lineLabels[8], answer.timeUnit) << "answer " << answer.answer;
        // Three blanks are added and the text cut to 9 cells, so "QTR." is checked with two blanks
        // after it.
        EXPECT_EQ(screen.scripted.cells(18, 15, 9), (std::string("9. ") + answer.timeUnit + "   ").substr(0, 9));
    }
    run("9");
    EXPECT_EQ(scripted.cells(20, 14, 40), " LINE # 9: 1=MONTH, 2=QUARTER, 3=YEAR ? ") << scripted.text();
}

TEST_F(LabelsScreen, OtherKeysRedrawAndSlashLeavesForTheRestoringCommandBar)
{
    // The saved and current rates differ, so the check after '/' can tell a restored rate from an
    // untouched one.
    project.savedBorrowingRate = 0.06f;
    project.borrowingRate = 0.2f;
    project.initialEquity = 1000;
    scripted.type("x").press(console::keys::up);
    run("/");
    EXPECT_EQ(project.lineLabels[1], "OTHER INCOME");
    EXPECT_EQ(project.borrowingRate, 0.06f);
    EXPECT_NE(scripted.row(23).find("Data.Inputs"), std::string::npos) << scripted.text();
    EXPECT_EQ(scripted.cells(2, 4, 22), std::string(22, ' ')) << "the wipe cleared the screen";
}

}  // namespace
}  // namespace quorvex::screens::entry
