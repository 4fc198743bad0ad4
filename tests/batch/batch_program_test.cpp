// The built quorvex-batch as a shell runs it: exit statuses, nothing on standard error
// but the errors when it is not a terminal, and Ctrl-C during a risk analysis.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "batch_fixture.h"
#include "spawned_batch.h"
#include "exports/csv_rows.h"
#include "support/other_user.h"


namespace quorvex::batch {
namespace {

namespace fs = std::filesystem;

// Runs the built program as a child process and checks what a caller of it would see: exit status,
// both output streams and the files left behind. Every test goes through runProgram, which
// redirects the child's streams, may send it a signal from a second thread, reads the streams to
// their end and then collects the status. The tests of the output folders start from a temporary
// folder and look afterwards for finished files and leftover hidden ones. Two runs may be in
// progress at once, since a run keeps its pipes and threads in local variables.
struct ProgramRun {
    // Stays -1 when the pipes or the child could not be made, so a run that did not happen matches
    // none of the statuses 0, 2 and 130 the tests expect.
    int status = -1;
    std::string out;
    std::string err;
};

// Where the program's standard output goes.
enum class Output { pipe, closedPipe, fullDisk };

// Runs the program with its output and errors in pipes (or its output as asked);
// interruptAfter sends the signal once that time has passed.
ProgramRun runProgram(const std::vector<std::string>& arguments,
                      std::chrono::milliseconds interruptAfter = std::chrono::milliseconds::zero(),
                      int signalNumber = SIGINT, Output output = Output::pipe)
{
    // In each pair index 0 is the reading end, kept by this process, and index 1 the writing end,
    // given to the child.
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Writes to /dev/full fail as on a disk without space. The output pipe then has no writer once
    // this process closes its own end, so reading it ends at once with an empty text.
    if (output == Output::fullDisk)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // The child must not keep the reading ends: if it held out[0] itself, the pipe would still
    // have a reader after this process closes its copy, and the closed pipe would go unnoticed.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    const pid_t pid = testing::spawnBatch(arguments, actions);
    // After the spawn this process gives up its copies of the writing ends; while one stayed open,
    // draining the pipes would wait forever for the end of the stream.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (output == Output::closedPipe) ::close(out[0]);  // as "| head" does when it has enough
    if (pid == 0) return {};
    // Without a delay this stays an empty thread, which is why it is tested with joinable() before
    // the join.
    std::thread interrupter;
    if (interruptAfter.count() > 0)
        interrupter = std::thread([&] {
            std::this_thread::sleep_for(interruptAfter);
            ::kill(pid, signalNumber);
        });
    ProgramRun run;
    // Both streams are read at the same time. Read one after the other, a child that filled the
    // second pipe would block on it while this process still waited for the end of the first.
    std::thread errors([&] { run.err = testing::drain(err[0]); });
    if (output != Output::closedPipe) run.out = testing::drain(out[0]);
    errors.join();
    // Waiting comes after both streams have ended, so a child with much to write is not left
    // blocked on a full pipe.
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (interrupter.joinable()) interrupter.join();
    // A child killed by a signal gives -1. An expected 130 therefore means that the program
    // handled the signal and exited by itself.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(BatchProgram, ExitStatusesAndNoProgressBarThroughAPipe)
{
    const ProgramRun good = runProgram(testing::allSamples());
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.err, "");
    // The heading and one row for each of the five samples.
    EXPECT_EQ(testing::linesOf(good.out).size(), 6u);
    const ProgramRun missing = runProgram({testing::samplePath("FLEET.DTA"), "/no/such/X.DTA"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "quorvex-batch: /no/such/X.DTA: error 53: no file /no/such/X.DTA\n");
    EXPECT_EQ(runProgram({"--nonsense"}).status, 2);
}

TEST(BatchProgram, CtrlCStopsARiskAnalysisAtOnceAndReportsTheTrialsDone)
{
    const auto started = std::chrono::steady_clock::now();
    const ProgramRun run =
        runProgram({"--risk", "10000000", testing::samplePath("FLEET.DTA")}, std::chrono::milliseconds(400));
    // The clock started before the spawn, so what is left after taking off the 400 ms is the time
    // from the signal to the end, plus the cost of starting the process.
    const auto late = std::chrono::steady_clock::now() - started - std::chrono::milliseconds(400);
    std::cout << "ended " << std::chrono::duration_cast<std::chrono::milliseconds>(late).count()
              << " ms after SIGINT\n";
    // Generous for a loaded machine (about 0.1 s unloaded when optimised, under a second
    // here); drawing every trial first took 37 s.
    EXPECT_LT(late, std::chrono::seconds(15)) << "the trials not yet drawn hold up no stop";
    // 130 is the shell's convention for an end by Ctrl-C: 128 plus 2, the number of SIGINT.
    EXPECT_EQ(run.status, 130) << run.err;
    EXPECT_NE(run.out.find("trials run of 10000000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(stopped)"), std::string::npos) << run.out;
    // The interrupted project counts as done, because its result is reported from the trials drawn
    // so far.
    EXPECT_NE(run.err.find("stopped after 1 of 1 projects"), std::string::npos) << run.err;
}

// The arguments followed by a sample, once for each round.
std::vector<std::string> withProjects(std::vector<std::string> arguments, const char* sample, int rounds)
{
    for (int round = 0; round < rounds; ++round) arguments.push_back(testing::samplePath(sample));
    return arguments;
}

// The hidden names in a folder (staging files), separated by blanks.
std::string hiddenNames(const fs::path& folder)
{
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with('.')) names += entry.path().filename().string() + " ";
    return names;
}

TEST(BatchProgram, AClosedPipeAHangUpAndAFullDiskOnStandardOutput)
{
    testing::TestFileSystem folder;
    const fs::path csv = folder.folder() / "csv";
    const fs::path html = folder.folder() / "html";
    const auto arguments = withProjects({"--json", "--csv", csv.string(), "--html", html.string()}, "FLEET.DTA", 60);

    // The results that cannot be written are said once; the files of the run are finished.
    const ProgramRun piped = runProgram(arguments, std::chrono::milliseconds::zero(), SIGINT, Output::closedPipe);
    EXPECT_EQ(piped.status, 2) << piped.err;
    // The whole text is compared, so a message repeated for any of the 60 projects would fail
    // here.
    EXPECT_EQ(piped.err, "quorvex-batch: cannot write the standard output: the results are incomplete\n");
    EXPECT_TRUE(fs::exists(html / "index.html"));
    EXPECT_TRUE(fs::exists(csv / "periods.csv"));
    EXPECT_EQ(hiddenNames(csv) + hiddenNames(html), "");

    const ProgramRun full = runProgram({"--json", testing::samplePath("FLEET.DTA")}, std::chrono::milliseconds::zero(),
                                       SIGINT, Output::fullDisk);
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.err, piped.err);

    // A hang-up stops a risk analysis as Ctrl-C does.
    const ProgramRun hungUp = runProgram({"--risk", "2000000", "--csv", csv.string(), testing::samplePath("FLEET.DTA")},
                                         std::chrono::milliseconds(400), SIGHUP);
    // A hang-up gives 130 too, not 128 plus its own signal number.
    EXPECT_EQ(hungUp.status, 130) << hungUp.err;
    EXPECT_EQ(hiddenNames(csv), "");
    EXPECT_TRUE(fs::exists(csv / "trials.csv"));
}

TEST(BatchProgram, ALinkPlantedInTheCsvFolderByAnotherUserIsNotFollowed)
{
    if (const auto why = testing::whyNoOtherUser()) GTEST_SKIP() << *why;
    testing::TestFileSystem folder;
    const fs::path csv = folder.folder() / "csv";
    fs::create_directory(csv);
    // Others may pass through the outer folder but not list it; the csv folder inside is open to
    // everyone, so the other user can create links there.
    fs::permissions(folder.folder(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(csv, fs::perms::all);
    folder.put("precious", "the user's own file");
    // The links take the names of the staging files, so a run that opened those names without care
    // would write through them into "precious".
    ASSERT_TRUE(testing::asOtherUser([&] {
        for (const char* staging : {".periods.csv.partial", ".trials.csv.partial"})
            if (::symlink((folder.folder() / "precious").c_str(), (csv / staging).c_str()) != 0) return false;
        return true;
    }));
    const ProgramRun run = runProgram({"--risk", "20", "--csv", csv.string(), testing::samplePath("FLEET.DTA")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.contents("precious"), "the user's own file");
    for (const auto& [name, header] :
         {std::pair{"periods.csv", exports::periodsHeader()}, {"trials.csv", exports::trialsHeader()}}) {
        // symlink_status looks at the entry itself; is_regular_file on the plain path would follow
        // a link and accept it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(csv / name))) << name;
        EXPECT_TRUE(testing::fileContents(csv / name).starts_with(header)) << name;
    }
    // A link in the place of the output itself is not followed either.
    fs::remove(csv / "periods.csv");
    ASSERT_TRUE(testing::asOtherUser(
        [&] { return ::symlink((folder.folder() / "precious").c_str(), (csv / "periods.csv").c_str()) == 0; }));
    const ProgramRun linked = runProgram({"--csv", csv.string(), testing::samplePath("FLEET.DTA")});
    // A planted staging link is got round and the run succeeds, but a link at the output's own
    // name is refused with status 2.
    EXPECT_EQ(linked.status, 2);
    EXPECT_NE(linked.err.find("is a link that another user made"), std::string::npos) << linked.err;
    EXPECT_EQ(folder.contents("precious"), "the user's own file");
}

TEST(BatchProgram, TwoRunsIntoOneCsvFolderLeaveOneWholeFile)
{
    testing::TestFileSystem folder;
    const std::string csv = (folder.folder() / "csv").string();
    const auto first = withProjects({"-j", "1", "--csv", csv}, "FLEET.DTA", 150);
    const auto second = withProjects({"-j", "1", "--csv", csv}, "APARTMNT.DTA", 150);
    std::string alone[2];
    // Each run is first made alone and its file read before the next one replaces it, which gives
    // the two texts allowed at the end. Different samples keep those texts apart.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(runProgram(run == 0 ? first : second).status, 0);
        alone[run] = testing::fileContents(fs::path(csv) / "periods.csv");
    }
    ProgramRun runs[2];
    std::thread other([&] { runs[1] = runProgram(second); });
    runs[0] = runProgram(first);
    other.join();
    EXPECT_EQ(runs[0].status, 0) << runs[0].err;
    EXPECT_EQ(runs[1].status, 0) << runs[1].err;
    const std::string together = testing::fileContents(fs::path(csv) / "periods.csv");
    // Either run may finish last, so both texts are accepted, but no mixture of them.
    EXPECT_TRUE(together == alone[0] || together == alone[1]) << "rows of both runs, or a torn row";
    EXPECT_EQ(hiddenNames(csv), "");
}

}  // namespace
}  // namespace quorvex::batch
