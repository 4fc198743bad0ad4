// The built program where a terminal is not what it needs, and on the ways it ends
// besides Quit: the command line, a terminal it cannot use, one that is too small, the
// end of its input and a signal in the middle of a long calculation.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/file_contents.h"
#include "support/tmux_pane.h"

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;

// The output and exit status of the program run without a terminal.
std::pair<std::string, int> runWithoutTerminal(const std::string& arguments)
{
    std::string output;
    // The input comes from /dev/null and the output goes into the pipe, so neither is a terminal.
    // Error output is folded into the same pipe, and a caller sees both as one text. The arguments
    // are pasted in unquoted, for the shell to split. A program that hangs is ended after 10
    // seconds, and timeout then gives status 124, which no test here expects.
    const std::string command = "timeout 10 '" + std::string(QUORVEX_BINARY) + "' " + arguments + " 2>&1 </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, count);
    // pclose waits for the shell and gives a wait status, not the exit code: an exit code of 2
    // comes back as 512 on Linux, and WEXITSTATUS takes the 2 out of it.
    const int status = pclose(pipe);
    return {output, WEXITSTATUS(status)};
}

TEST(TerminalExits, TheCommandLineAnswersHelpAndVersionAndRefusesTheRest)
{
    const auto [version, versionStatus] = runWithoutTerminal("--version");
    EXPECT_EQ(version, "quorvex 3.21\n");
    EXPECT_EQ(versionStatus, 0);
    const auto [help, helpStatus] = runWithoutTerminal("--help");
    EXPECT_TRUE(help.starts_with("usage: quorvex [--help | --version]\n")) << help;
    EXPECT_EQ(helpStatus, 0);
    // A file name is no valid argument. The refusal is the usage line alone, compared whole, and
    // status 2 tells it from the help asked for, which begins with the same line but ends with 0.
    const auto [usage, usageStatus] = runWithoutTerminal("FLEET.DTA");
    EXPECT_EQ(usage, "usage: quorvex [--help | --version]\n");
    EXPECT_EQ(usageStatus, 2);
}

TEST(TerminalExits, ATerminalThatCannotShowTheProgramGetsOneLineAndStatus2AtOnce)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    // Each reason is the tail of the one message expected. The redirection to errors is added
    // behind the command line, so in the case with a pipe it belongs to the program and not to
    // echo.
    const struct {
        const char* commandLine;
        const char* reason;
    } cases[] = {
        {"echo | \"$QUORVEX\" > out", "the output is not a terminal"},
        {"env -u TERM \"$QUORVEX\"", "TERM is not set"},
        {"TERM=no-such-terminal \"$QUORVEX\"", "TERM=no-such-terminal cannot be found in the terminal database"},
        {"TERM=dumb \"$QUORVEX\"", "TERM=dumb cannot place the cursor"},
        {"TERM=vt100 \"$QUORVEX\"", "TERM=vt100 cannot show colours"},
    };
    for (const auto& c : cases) {
        // A new pane for each case, so that the exit status and the errors file can only come from
        // this command line.
        TmuxPane terminal;
        terminal.run(std::string(c.commandLine) + " 2> errors");
        EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(5)), "2") << c.commandLine;
        EXPECT_EQ(
            testing::fileContents(terminal.workFolder() / "errors"),
            "QUORVEX needs a colour terminal of at least 80 columns and 25 lines; " + std::string(c.reason) + "\n");
    }
}

TEST(TerminalExits, TheEndOfTheInputEndsTheProgramAsAHangUpKeepingTheProject)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane empty;
    empty.run("\"$QUORVEX\" < /dev/null");
    // 129 is 128 + 1, the status of a program ended by SIGHUP, although no signal is sent here.
    EXPECT_EQ(empty.waitForExit(std::chrono::seconds(5)), "129") << empty.pane();
    EXPECT_FALSE(fs::exists(empty.recoveryFolder())) << "nothing to keep";

    // Title, notice, New, then a title and a time frame typed; the input ends there.
    TmuxPane typed;
    // The shell's printf turns each \r into the Return key. The pipe closes once printf has
    // written its text, which is the end of the input. The status of a pipeline is that of its
    // last command, here the program.
    typed.run("printf 'ccnRIVER MILL\\r10\\r8\\r' | \"$QUORVEX\" 2> errors");
    EXPECT_EQ(typed.waitForExit(std::chrono::seconds(5)), "129") << typed.pane();
    EXPECT_TRUE(terminalRestored(typed.modes())) << typed.modes();
    // This must stop the test, because directory_iterator throws on a folder that does not exist.
    ASSERT_TRUE(fs::exists(typed.recoveryFolder()));
    for (const auto& kept : fs::directory_iterator(typed.recoveryFolder())) {
        EXPECT_TRUE(testing::fileContents(kept.path()).starts_with("Version 3.0\r\nRIVER MILL, 10, 8\r\n"));
        // The whole errors file must equal one line with this path, so two files in the recovery
        // folder could not both pass.
        EXPECT_EQ(testing::fileContents(typed.workFolder() / "errors"),
                  "quorvex: the unsaved project \"RIVER MILL\" is kept in " + kept.path().string() + "\n");
    }
}

TEST(TerminalExits, ATerminalTooSmallIsAskedToGrowAndKeysTypedMeanwhileAreDropped)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script is not installed";
    // 24 lines, one fewer than the program needs.
    TmuxPane terminal(24);
    // script records what the program writes to the terminal, escape sequences and all.
    terminal.run("script -q -e -c \"$PROGRAM\" written");
    ASSERT_TRUE(
        terminal.waitFor("QUORVEX needs a terminal of at least 80 columns and 25 lines;\n"
                         "this one has 80 columns and 24 lines."))
        << terminal.pane();
    // Had the c been kept, it would have carried the program past the title screen, and the next
    // two waits would be one screen out of step with the keys sent.
    terminal.send("x");
    terminal.send("c");
    terminal.resize(25);
    // The exit status is asked for only when the wait has failed. One millisecond is enough to
    // tell whether the program has already ended.
    ASSERT_TRUE(terminal.waitFor("Q U O R V E X"))
        << terminal.pane() << "exit status: " << terminal.waitForExit(std::chrono::milliseconds(1));
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("(G)lossary")) << "only the key typed after the resize acted\n" << terminal.pane();
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("New.dta   Old.dta")) << terminal.pane();
    terminal.send("q");
    terminal.send("x");
    // With -e, script ends with the status of the command it ran, so this 0 is the program's own.
    // The record is read only after this wait, when script has finished writing it.
    EXPECT_EQ(terminal.waitForExit(), "0");
    const std::string written = testing::fileContents(terminal.workFolder() / "written");
    // The sequence gives the lines before the columns: 8;25;80 asks for 25 lines of 80 columns.
    EXPECT_NE(written.find("\x1b[8;25;80t"), std::string::npos) << "the terminal was asked for 80 x 25";
    EXPECT_NE(written.find("\x1b[8;24;80t"), std::string::npos) << "and for its first size at the end";
}

TEST(TerminalExits, ASignalEndsALongCalculationAtOnce)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane terminal;
    fs::copy_file(fs::path(QUORVEX_SOURCE_DIR) / "samples" / "WAREHSE.DTA", terminal.workFolder() / "WAREHSE.DTA");
    terminal.start("2> errors");
    ASSERT_TRUE(terminal.waitFor("Q U O R V E X")) << terminal.pane();
    // These keys go out without a wait between them and queue in the terminal until the program
    // reads them. The wait for the controls screen is where the test catches up.
    for (const char* keys : {"c", "c", "o", "n", "WAREHSE.DTA Enter", "/", "e"}) terminal.send(keys);
    ASSERT_TRUE(terminal.waitFor("C O N T R O L S")) << terminal.pane();
    // A billion iterations, no error limits and a time frame of 30: a search that runs long.
    for (const char* keys : {"3", "1E+09 Enter", "1", "0 Enter", "2", "0 Enter", "7", "30 Enter", "/"})
        terminal.send(keys);
    ASSERT_TRUE(terminal.waitFor("Calc   Prn")) << terminal.pane();
    terminal.send("c");
    // The signal may go only once this is shown. Sent earlier, it could reach the program at the
    // command bar and prove nothing about a calculation.
    ASSERT_TRUE(terminal.waitFor("$~~~~")) << terminal.pane();
    // Taken before the signal is sent, so the time measured includes its delivery. A steady clock
    // does not jump when the system time is set.
    const auto signalled = std::chrono::steady_clock::now();
    terminal.signal(SIGTERM);
    // 143 is 128 + 15, for SIGTERM. The wait allows 2 seconds, longer than the 1000 ms demanded
    // below, so a slow end is still reported with its time.
    EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(2)), "143") << terminal.pane();
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled);
    EXPECT_LT(took.count(), 1000) << "the program ended " << took.count() << " ms after the signal";
    EXPECT_TRUE(terminalRestored(terminal.modes())) << terminal.modes();
    EXPECT_NE(testing::fileContents(terminal.workFolder() / "errors")
                  .find("the unsaved project \"LEASED WAREHOUSE\" is kept"),
              std::string::npos);
}

}  // namespace
}  // namespace quorvex::testing
