// Keys as a real terminal sends them: the escape sequences of keys the program knows,
// in the forms of the terminal's description and the common vt220 and xterm ones, are
// decoded; unknown sequences and Alt with a key are dropped whole; Esc stays Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/tmux_pane.h"

namespace quorvex::testing {
namespace {

TEST(TerminalKeys, KeysThatTypeNothingLeaveTheLineNumberAsTypedAndEscStillActs)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    for (const char* term : {"tmux-256color", "xterm-256color"}) {
        TmuxPane terminal;
        std::filesystem::copy_file(std::filesystem::path(QUORVEX_SOURCE_DIR) / "samples" / "FLEET.DTA",
                                   terminal.workFolder() / "FLEET.DTA");
        terminal.run(std::string("TERM=") + term + " $PROGRAM");
        ASSERT_TRUE(loadAtStart(terminal, "FLEET.DTA")) << term;
        terminal.send("Enter");
        ASSERT_TRUE(terminal.waitFor("LINE NUMBER: ?")) << terminal.pane();

        // tmux sends Home and End as ESC [ 1 ~ and ESC [ 4 ~ whatever TERM says; then
        // Tab, Ctrl-Home, Shift-F5, Alt-x, two sequences that no terminal sends and the old
        // xterm form of Shift-F1 (ESC O 1 ; 2 P).
        terminal.send("1 Home End Tab C-Home S-F5 M-x");
        terminal.send("-H 1b 5b 39 39 7e 1b 4f 5a 1b 4f 31 3b 32 50");
        terminal.send("4");
        EXPECT_TRUE(terminal.waitFor("LINE NUMBER: ? 14" + std::string(32, ' ') + "[ENTER")) << term << "\n"
                                                                                             << terminal.pane();

        // Back to the strip, where Esc alone opens the output screen.
        terminal.send("BSpace BSpace Enter");
        ASSERT_TRUE(terminal.waitFor("<- ->")) << terminal.pane();
        terminal.send("Escape");
        EXPECT_TRUE(terminal.waitFor("QTR. 1      QTR. 2")) << term << "\n" << terminal.pane();
        terminal.send("/ q");
        ASSERT_TRUE(terminal.waitFor("(Q)uit to exit")) << terminal.pane();
        terminal.send("x");
        EXPECT_EQ(terminal.waitForExit(), "0");
    }
}

}  // namespace
}  // namespace quorvex::testing
