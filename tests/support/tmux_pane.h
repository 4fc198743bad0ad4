// The built program in a real terminal: tmux runs it in a pane of a server of its own,
// the test sends keys and signals and reads the pane back, as a user would see it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace quorvex::testing {

bool tmuxInstalled();

class TmuxPane {
public:
    // A pane of 80 columns and the rows given, running nothing yet.
    explicit TmuxPane(int rows = 25);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    // Runs a shell command line in the pane, in workFolder(), with XDG_STATE_HOME in a
    // folder of the test and TERM=xterm-256color unless the line sets its own. In it
    // "$QUORVEX" names the program, and "$PROGRAM" the program that records its process
    // number for signal(). When the command ends the pane records the terminal modes
    // left behind and then its exit status.
    void run(const std::string& commandLine);
    // Runs "$PROGRAM" with the arguments (redirections included).
    void start(const std::string& arguments = "");

    std::filesystem::path workFolder() const { return folder_ / "work"; }
    std::filesystem::path recoveryFolder() const { return folder_ / "state" / "quorvex" / "recovered"; }

    void send(const std::string& keys);
    void resize(int rows);
    // Sends the signal to the program that "$PROGRAM" started.
    void signal(int number);
    std::string pane();

    // Waits up to ten seconds for the pane to show the text.
    bool waitFor(const std::string& text);
    // Waits for the command to end; its exit status, or "" when it did not end in time.
    std::string waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // The terminal modes ("stty -a") that the command left.
    std::string modes() const;

private:
    std::string tmux(const std::string& arguments) const;

    std::string socket_;
    std::filesystem::path folder_;
};

// From the title screens of a program just started to the command bar, then Old.dta and
// the file's name typed at SELECTION: waits for each screen in turn and ends on the data
// inputs screen; a failure names the screen that did not come, with the pane.
::testing::AssertionResult loadAtStart(TmuxPane& terminal, const std::string& fileName);

// The terminal is back in line mode with echo, as the shell had it.
bool terminalRestored(const std::string& modes);

}  // namespace quorvex::testing
