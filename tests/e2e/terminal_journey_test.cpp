// The built program in a real terminal: tmux runs it in an 80 x 25 pane, the test
// sends keys and reads the pane back, as a user would see it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string commandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t count;
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
        pclose(pipe);
    }
    return output;
}

int panesStarted = 0;

// One tmux server of its own, so the test never touches a user's sessions.
class TmuxPane {
public:
    TmuxPane()
        : socket_("quorvex-test-" + std::to_string(getpid()) + "-" + std::to_string(++panesStarted)),
          folder_(std::filesystem::temp_directory_path() / socket_)
    {
        std::filesystem::create_directories(workFolder());
    }
    ~TmuxPane()
    {
        tmux("kill-server");
        std::filesystem::remove_all(folder_);
    }

    // Starts the program; when it ends, the pane's shell records the terminal modes it
    // left behind and then its exit status, so a status file means both are complete
    // (the dollar signs are escaped so that the pane's shell expands them, not the one running tmux).
    void start(const std::string& program)
    {
        const std::string script = "'" + program + "'; status=\\$?; stty -a > '" + modesFile() +
                                   "'; echo \\$status > '" + statusFile() + "'; sleep 30";
        tmux("new-session -d -x 80 -y 25 -e TERM=xterm-256color -c '" + workFolder().string() + "' \"" + script + "\"");
    }

    // The folder the program runs in.
    std::filesystem::path workFolder() const { return folder_ / "work"; }

    void send(const std::string& keys) { tmux("send-keys -t 0 " + keys); }
    std::string pane() { return commandOutput(tmuxCommand("capture-pane -p -t 0")); }

    // Waits up to ten seconds for the pane to show the text.
    bool waitFor(const std::string& text)
    {
        for (int tries = 0; tries < 200; ++tries) {
            if (pane().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Waits up to ten seconds for the program to end; its exit status or "" if it did not.
    std::string waitForExit()
    {
        for (int tries = 0; tries < 200; ++tries) {
            std::ifstream status(statusFile());
            std::string line;
            if (std::getline(status, line)) return line;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    std::string modes()
    {
        std::ifstream file(modesFile());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::string tmuxCommand(const std::string& arguments) const
    {
        return "tmux -L " + socket_ + " " + arguments + " 2>/dev/null";
    }
    void tmux(const std::string& arguments) const { (void)std::system(tmuxCommand(arguments).c_str()); }
    std::string statusFile() const { return (folder_ / "status").string(); }
    std::string modesFile() const { return (folder_ / "modes").string(); }

    std::string socket_;
    std::filesystem::path folder_;
};

// The terminal is back in line mode with echo, as the shell had it.
void expectTerminalRestored(const std::string& modes)
{
    EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
    EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
}

std::string firstLine(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    std::string line;
    std::getline(input, line);
    return line;
}

bool tmuxInstalled() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

TEST(TerminalJourney, StartsContinuesToTheCommandBarQuitsAndRestoresTheTerminal)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane terminal;
    terminal.start(QUORVEX_BINARY);

    ASSERT_TRUE(terminal.waitFor("Q U O R V E X")) << terminal.pane();
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("(G)lossary")) << terminal.pane();
    terminal.send("c");
    ASSERT_TRUE(terminal.waitFor("New.dta   Old.dta")) << terminal.pane();
    terminal.send("q");
    ASSERT_TRUE(terminal.waitFor("(Q)uit to exit")) << terminal.pane();
    terminal.send("x");

    EXPECT_EQ(terminal.waitForExit(), "0");
    expectTerminalRestored(terminal.modes());
}

TEST(TerminalJourney, EndsOnCtrlCWithTheTerminalRestored)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane terminal;
    terminal.start(QUORVEX_BINARY);
    ASSERT_TRUE(terminal.waitFor("Q U O R V E X")) << terminal.pane();

    terminal.send("C-c");
    EXPECT_EQ(terminal.waitForExit(), std::to_string(128 + 2));
    expectTerminalRestored(terminal.modes());
}

TEST(TerminalJourney, LoadsASampleCalculatesShowsTheResultsAndWritesAReport)
{
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    TmuxPane terminal;
    std::filesystem::copy_file(std::filesystem::path(QUORVEX_SOURCE_DIR) / "samples" / "APARTMNT.DTA",
                               terminal.workFolder() / "APARTMNT.DTA");
    terminal.start(QUORVEX_BINARY);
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
    terminal.send("RIVER Enter");
    ASSERT_TRUE(terminal.waitFor("(y/n)?")) << terminal.pane();
    terminal.send("y");
    ASSERT_TRUE(terminal.waitFor("F I N I S H E D")) << terminal.pane();
    EXPECT_EQ(firstLine(terminal.workFolder() / "RIVER.PRN"), "APARTMENT BLOCK, RIVERSIDE\r");

    terminal.send("q");
    ASSERT_TRUE(terminal.waitFor("(Q)uit to exit")) << terminal.pane();
    terminal.send("x");
    EXPECT_EQ(terminal.waitForExit(), "0");
}

}  // namespace
