// The built quorvex-batch with its standard error on a pseudo-terminal: the progress bar
// of a risk analysis, over one project and over several.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "batch_fixture.h"
#include "spawned_batch.h"

namespace quorvex::batch {
namespace {

struct TerminalRun {
    int status = -1;
    std::string out;       // standard output, a pipe
    std::string terminal;  // what the program wrote to the terminal
};

TerminalRun runWithErrorsOnATerminal(const std::vector<std::string>& arguments)
{
    int terminal = -1;
    int programSide = -1;
    int out[2];
    if (::openpty(&terminal, &programSide, nullptr, nullptr, nullptr) != 0 || ::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, programSide, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, terminal);
    const pid_t pid = testing::spawnBatch(arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(programSide);
    if (pid == 0) return {};
    TerminalRun run;
    std::thread output([&] { run.out = testing::drain(out[0]); });
    run.terminal = testing::drain(terminal);  // ends (EIO) once the program has closed its side
    output.join();
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(RiskProgress, OverSeveralProjectsTheBarNamesTheProjectUnderWay)
{
    const TerminalRun run = runWithErrorsOnATerminal({"--risk", "400", testing::samplePath("FLEET.DTA"),
                                                      testing::samplePath("APARTMNT.DTA"),
                                                      testing::samplePath("PRINTSHP.DTA")});
    EXPECT_EQ(run.status, 0) << run.out;
    // Each project's first trials and its last are drawn, whatever the speed.
    for (const char* project : {"project 1/3", "project 2/3", "project 3/3"})
        EXPECT_NE(run.terminal.find("/400 trials, " + std::string(project)), std::string::npos)
            << project << "\n" << run.terminal;
    EXPECT_NE(run.terminal.find("[########################################] 400/400 trials, project 3/3"),
              std::string::npos);
    EXPECT_LT(run.terminal.find("project 1/3"), run.terminal.find("project 3/3"));
    EXPECT_TRUE(run.terminal.ends_with("\r")) << "the bar's line is cleared at the end";
    // The results on standard output carry no bar.
    EXPECT_EQ(run.out.find('\r'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("trials, project"), std::string::npos) << run.out;
    EXPECT_EQ(testing::linesOf(run.out).size(), 1u + 3 * 10) << run.out;
}

TEST(RiskProgress, OverOneProjectTheBarShowsTheTrialsAlone)
{
    const TerminalRun run = runWithErrorsOnATerminal({"--risk", "200", testing::samplePath("FLEET.DTA")});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.terminal.find("] 200/200 trials"), std::string::npos) << run.terminal;
    EXPECT_EQ(run.terminal.find("project"), std::string::npos) << run.terminal;
}

}  // namespace
}  // namespace quorvex::batch
