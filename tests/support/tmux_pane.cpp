/*
 * Runs the program in a real terminal, a tmux server started for the one pane, and follows it from
 * outside. Keys and captures go through tmux commands, while the process reports through files in
 * the pane's folder. run writes two scripts: the inner one leaves the pid and becomes the program,
 * the outer one leaves the terminal modes and then the exit status. signal, waitForExit and modes
 * read those files, so they have something to work on only after run.
 */
#include "support/tmux_pane.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace quorvex::testing {
namespace {

// Together with the process id this gives each pane its own socket and folder, also when test
// processes run side by side.
int panesStarted = 0;

std::string commandOutput(const std::string& command)
{
    // Stays empty when the pipe cannot be opened, just as for a command that prints nothing.
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t count;
        while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
        pclose(pipe);
    }
    return output;
}

std::string firstLineOf(const std::filesystem::path& file)
{
    // A file that is missing or still empty gives an empty line, which the callers take as "not
    // yet".
    std::ifstream input(file);
    std::string line;
    std::getline(input, line);
    return line;
}

}  // namespace

bool tmuxInstalled() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// folder_ is made from socket_, so the class has to declare socket_ first. The work folder must
// exist before the session starts in it.
TmuxPane::TmuxPane(int rows)
    : socket_("quorvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(++panesStarted)),
      folder_(std::filesystem::temp_directory_path() / socket_)
{
    std::filesystem::create_directories(workFolder());
    tmux("new-session -d -x 80 -y " + std::to_string(rows) + " -c '" + workFolder().string() + "'");
}

TmuxPane::~TmuxPane()
{
    // A program that a failed test left running is ended first: a wrapper such as
    // script may outlive the server.
    if (firstLineOf(folder_ / "status").empty()) signal(SIGKILL);
    // The server goes before the folder, so that its shell is not left working in a removed
    // directory.
    tmux("kill-server");
    std::filesystem::remove_all(folder_);
}

std::string TmuxPane::tmux(const std::string& arguments) const
{
    // The -L socket keeps the commands away from a tmux server the user may have running. Error
    // text is discarded, so a failed command returns an empty string.
    return commandOutput("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

void TmuxPane::run(const std::string& commandLine)
{
    const std::string folder = folder_.string();
    // exec replaces the shell without a new process, so the pid written before it is the program's
    // own, even when the command line puts a wrapper around it.
    std::ofstream(folder_ / "program.sh") << "echo $$ > '" << folder << "/pid'\nexec \"$QUORVEX\" \"$@\"\n";
    // The status is saved at once because stty would overwrite $?. It is written to its file after
    // the modes, so the modes are complete when waitForExit returns. The sleep keeps the pane open
    // for a last capture.
    std::ofstream(folder_ / "run.sh") << "export QUORVEX='" << QUORVEX_BINARY << "' PROGRAM='bash " << folder
                                      << "/program.sh' XDG_STATE_HOME='" << folder << "/state' TERM=xterm-256color\n"
                                      << commandLine << "\nstatus=$?\nstty -a > '" << folder
                                      << "/modes'\necho $status > '" << folder << "/status'\nsleep 60\n";
    // bash goes on after a program that ended on Ctrl-C by itself, where sh would stop.
    tmux("send-keys -t 0 'clear; exec bash " + folder + "/run.sh' Enter");
}

// $PROGRAM is expanded by run.sh, unquoted, so that it splits into bash and the script's path.
void TmuxPane::start(const std::string& arguments) { run("$PROGRAM " + arguments); }

// The keys reach tmux as separate arguments after the shell has read them: "n Enter" types n and
// then presses the Enter key.
void TmuxPane::send(const std::string& keys) { tmux("send-keys -t 0 " + keys); }

void TmuxPane::resize(int rows) { tmux("resize-window -x 80 -y " + std::to_string(rows)); }

void TmuxPane::signal(int number)
{
    // Without a pid the program has not started, and nothing is sent.
    const std::string pid = firstLineOf(folder_ / "pid");
    if (!pid.empty()) ::kill(static_cast<pid_t>(std::stol(pid)), number);
}

std::string TmuxPane::pane() { return tmux("capture-pane -p -t 0"); }

bool TmuxPane::waitFor(const std::string& text)
{
    // 200 tries 50 ms apart give the text at least ten seconds to appear.
    for (int tries = 0; tries < 200; ++tries) {
        if (pane().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string TmuxPane::waitForExit(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The file is read before the clock is checked, so even a limit of zero looks once. An empty
    // result means the time ran out.
    do {
        const std::string status = firstLineOf(folder_ / "status");
        if (!status.empty()) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return "";
}

std::string TmuxPane::modes() const
{
    std::ifstream file(folder_ / "modes");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

::testing::AssertionResult loadAtStart(TmuxPane& terminal, const std::string& fileName)
{
    // Each step is the keys to send and the text to wait for; the first only waits. Waiting before
    // the next keys ensures that they reach the screen they are meant for.
    const std::pair<std::string, std::string> steps[] = {
        {"", "Q U O R V E X"}, {"c", "(G)lossary"}, {"c", "New.dta   Old.dta"},
        {"o", "(Y/N)?"},       {"n", "SELECTION?"}, {fileName + " Enter", "D A T A   I N P U T S"},
    };
    for (const auto& [keys, shown] : steps) {
        if (!keys.empty()) terminal.send(keys);
        if (!terminal.waitFor(shown))
            return ::testing::AssertionFailure() << shown << " did not come\n" << terminal.pane();
    }
    return ::testing::AssertionSuccess();
}

bool terminalRestored(const std::string& modes)
{
    // stty writes a mode that is off with a minus, as in "-icanon", so the leading blank accepts
    // only one that is on. The blank after echo keeps echoe and echok from matching.
    return modes.find(" icanon") != std::string::npos && modes.find(" echo ") != std::string::npos;
}

}  // namespace quorvex::testing
