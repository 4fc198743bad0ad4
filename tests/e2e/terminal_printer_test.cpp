// A printed report to a printer that the spooler does not have, in a real terminal: the
// refusal names it at once, nothing scrolls, and the command bar comes on a clean screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/tmux_pane.h"

namespace quorvex::testing {
namespace {

// The screen as it stands now, one string a row without its line feed. Rows count from 0 here, so
// the top line of the screen is rows[0]. The result is a copy and must be fetched again after each
// change of screen.
std::vector<std::string> paneRows(TmuxPane& terminal)
{
    std::istringstream pane(terminal.pane());
    std::vector<std::string> rows;
    for (std::string row; std::getline(pane, row);) rows.push_back(row);
    return rows;
}

TEST(TerminalPrinter, APrinterTheSpoolerLacksIsRefusedByNameWithoutScrolling)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    if (std::system("command -v lpstat >/dev/null 2>&1") != 0) GTEST_SKIP() << "lpstat is not installed";
    TmuxPane terminal;
    std::filesystem::copy_file(std::filesystem::path(QUORVEX_SOURCE_DIR) / "samples" / "FLEET.DTA",
                               terminal.workFolder() / "FLEET.DTA");
    // LPDEST is set empty for this run, so that a printer named in the tester's own environment
    // cannot take the place of the one in PRINTER, which the message must name.
    terminal.run("LPDEST= PRINTER=nosuchprinter $PROGRAM");
    ASSERT_TRUE(loadAtStart(terminal, "FLEET.DTA"));
    terminal.send("/");
    ASSERT_TRUE(terminal.waitFor("Calc   Prn")) << terminal.pane();
    terminal.send("p");
    ASSERT_TRUE(terminal.waitFor("PRINT TO")) << terminal.pane();

    terminal.send("p");
    ASSERT_TRUE(terminal.waitFor("Press any key to continue...")) << terminal.pane();
    std::vector<std::string> rows = paneRows(terminal);
    // Guards the index 23 used below.
    ASSERT_GE(rows.size(), 24u) << terminal.pane();
    // The frame's top edge in rows[0] and its bottom edge in rows[23] show that nothing moved: a
    // scroll by one line would push the top edge off the screen.
    EXPECT_TRUE(rows[0].starts_with("╔═")) << "nothing scrolled\n" << terminal.pane();
    EXPECT_TRUE(rows[1].starts_with("║  NO PRINTER * *")) << terminal.pane();
    EXPECT_TRUE(rows[3].starts_with("║ PRINTER names the printer \"nosuchprinter\", which the spooler lacks"))
        << terminal.pane();
    EXPECT_TRUE(rows[23].starts_with("╚═")) << terminal.pane();

    terminal.send("x");
    ASSERT_TRUE(terminal.waitFor("New.dta   Old.dta")) << terminal.pane();
    rows = paneRows(terminal);
    ASSERT_GE(rows.size(), 21u) << terminal.pane();
    // Here rows count from 1, so 2 to 21 are rows[1] to rows[20]. Each must be blank between the
    // frame's sides, 1 + 78 + 1 = 80 columns, with nothing left of the refusal.
    for (int row = 2; row <= 21; ++row)
        EXPECT_EQ(rows[row - 1], "║" + std::string(78, ' ') + "║") << "row " << row << "\n" << terminal.pane();
    terminal.send("q");
    ASSERT_TRUE(terminal.waitFor("(Q)uit to exit")) << terminal.pane();
    terminal.send("x");
    EXPECT_EQ(terminal.waitForExit(), "0");
}

}  // namespace
}  // namespace quorvex::testing
