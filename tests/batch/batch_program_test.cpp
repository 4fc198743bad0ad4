// The built quorvex-batch as a shell runs it: exit statuses, nothing on standard error
// but the errors when it is not a terminal, and Ctrl-C during a risk analysis.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "batch_fixture.h"

extern char** environ;

namespace quorvex::batch {
namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string drain(int descriptor)
{
    std::string text;
    char buffer[4096];
    for (ssize_t read; (read = ::read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, read);
    ::close(descriptor);
    return text;
}

// Runs the program with its output and errors in pipes; interruptAfter sends SIGINT
// once that time has passed.
ProgramRun runProgram(const std::vector<std::string>& arguments,
                      std::chrono::milliseconds interruptAfter = std::chrono::milliseconds::zero())
{
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> words = {QUORVEX_BATCH_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, QUORVEX_BATCH_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) return {};
    std::thread interrupter;
    if (interruptAfter.count() > 0)
        interrupter = std::thread([&] {
            std::this_thread::sleep_for(interruptAfter);
            ::kill(pid, SIGINT);
        });
    ProgramRun run;
    std::thread errors([&] { run.err = drain(err[0]); });
    run.out = drain(out[0]);
    errors.join();
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (interrupter.joinable()) interrupter.join();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(BatchProgram, ExitStatusesAndNoProgressBarThroughAPipe)
{
    const ProgramRun good = runProgram(testing::allSamples());
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.err, "");
    EXPECT_EQ(testing::linesOf(good.out).size(), 6u);
    const ProgramRun missing = runProgram({testing::samplePath("FLEET.DTA"), "/no/such/X.DTA"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "quorvex-batch: /no/such/X.DTA: error 53: no file /no/such/X.DTA\n");
    EXPECT_EQ(runProgram({"--nonsense"}).status, 2);
}

TEST(BatchProgram, CtrlCStopsARiskAnalysisAndReportsTheTrialsDone)
{
    const ProgramRun run =
        runProgram({"--risk", "2000000", testing::samplePath("FLEET.DTA")}, std::chrono::milliseconds(400));
    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_NE(run.out.find("trials run of 2000000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(stopped)"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("stopped after 1 of 1 projects"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace quorvex::batch
