// The built program in a real terminal: journeys a user makes, from the title screens to
// a report and Quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/tmux_pane.h"

namespace {

using quorvex::testing::terminalRestored;
using quorvex::testing::tmuxInstalled;
using quorvex::testing::TmuxPane;

std::string firstLine(const std::filesystem::path& file)
{
    // getline removes only the line feed, so a line ending in CR LF keeps its \r, and callers must
    // expect it. A file that cannot be opened gives an empty string, which fails the comparison
    // instead of throwing.
    std::ifstream input(file, std::ios::binary);
    std::string line;
    std::getline(input, line);
    return line;
}

// Each key is sent only after the screen that takes it has appeared. ASSERT stops at the first
// screen that is missing, and the pane printed then shows where the program stood.
TEST(TerminalJourney, StartsContinuesToTheCommandBarQuitsAndRestoresTheTerminal)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane terminal;
    terminal.start();

    ASSERT_TRUE(terminal.waitFor("Q U O R V E X")) << terminal.pane();
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("(G)lossary")) << terminal.pane();
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("New.dta   Old.dta")) << terminal.pane();
    // This key only brings up the closing question. The program goes on running until the x below.
    terminal.send("q");
    ASSERT_TRUE(terminal.waitFor("(Q)uit to exit")) << terminal.pane();
    terminal.send("x");

    EXPECT_EQ(terminal.waitForExit(), "0");
    // The modes are read after the exit, since before it the program may still hold the terminal
    // in its own modes.
    EXPECT_TRUE(terminalRestored(terminal.modes())) << terminal.modes();
}

TEST(TerminalJourney, EndsOnCtrlCWithTheTerminalRestored)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane terminal;
    terminal.start();
    ASSERT_TRUE(terminal.waitFor("Q U O R V E X")) << terminal.pane();

    // Typed as a key, not sent with signal(), yet the program must end with the status of SIGINT:
    // 128 + 2 = 130.
    terminal.send("C-c");
    EXPECT_EQ(terminal.waitForExit(), std::to_string(128 + 2));
    EXPECT_TRUE(terminalRestored(terminal.modes())) << terminal.modes();
}

TEST(TerminalJourney, LoadsASampleCalculatesShowsTheResultsAndWritesAReport)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane terminal;
    // The sample must lie in the work folder before the program lists the files there. It goes
    // into the pane's own folder, where the report is written too.
    std::filesystem::copy_file(std::filesystem::path(QUORVEX_SOURCE_DIR) / "samples" / "APARTMNT.DTA",
                               terminal.workFolder() / "APARTMNT.DTA");
    terminal.start();
    ASSERT_TRUE(terminal.waitFor("Q U O R V E X")) << terminal.pane();
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("(G)lossary")) << terminal.pane();
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("New.dta   Old.dta")) << terminal.pane();

    terminal.send("o");
    ASSERT_TRUE(terminal.waitFor("APARTMNT.DTA")) << terminal.pane();
    ASSERT_TRUE(terminal.waitFor("(Y/N)?")) << terminal.pane();
    terminal.send("n");
    ASSERT_TRUE(terminal.waitFor("SELECTION?")) << terminal.pane();
    terminal.send("apartmnt.dta Enter");  // typed in another case than the file's name
    ASSERT_TRUE(terminal.waitFor("D A T A   I N P U T S")) << terminal.pane();
    terminal.send("/");
    ASSERT_TRUE(terminal.waitFor("Calc   Prn")) << terminal.pane();

    // Calculating leads to the question where the results should go, and s puts them on the
    // screen. The report further down starts from the command bar with p and meets the same
    // question, answered there with d for a file.
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("PRINT TO")) << terminal.pane();
    terminal.send("s");
    ASSERT_TRUE(terminal.waitFor("D A T A   O U T P U T")) << terminal.pane();
    terminal.send("Right");
    ASSERT_TRUE(terminal.waitFor("YEAR 5")) << terminal.pane();
    terminal.send("/");
    ASSERT_TRUE(terminal.waitFor("Calc   Prn")) << terminal.pane();

    terminal.send("p");
    ASSERT_TRUE(terminal.waitFor("PRINT TO")) << terminal.pane();
    terminal.send("d");
    ASSERT_TRUE(terminal.waitFor("(P)agewise")) << terminal.pane();
    terminal.send("p");
    ASSERT_TRUE(terminal.waitFor("FILE I.D.?")) << terminal.pane();
    // The name is typed without an extension, and the report is then looked for as RIVER.PRN.
    terminal.send("RIVER Enter");
    ASSERT_TRUE(terminal.waitFor("(y/n)?")) << terminal.pane();
    terminal.send("y");
    // The file is read only after this message. Before it, the report might be only partly
    // written.
    ASSERT_TRUE(terminal.waitFor("F I N I S H E D")) << terminal.pane();
    // The report's lines end in CR LF, and firstLine leaves the \r in place.
    EXPECT_EQ(firstLine(terminal.workFolder() / "RIVER.PRN"), "APARTMENT BLOCK, RIVERSIDE\r");

    terminal.send("q");
    ASSERT_TRUE(terminal.waitFor("(Q)uit to exit")) << terminal.pane();
    terminal.send("x");
    EXPECT_EQ(terminal.waitForExit(), "0");
}

}  // namespace
