// Saves killed with SIGKILL at random moments, over and over: after every kill the file
// of that name is, byte for byte, the earlier file or the whole new one, and the
// temporary file a kill leaves is removed by the next save and never listed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "files/directory_listing.h"
#include "files/project_store.h"
#include "support/engine_fixtures.h"
#include "support/sample_project.h"
#include "support/soak.h"
#include "support/test_file_system.h"

namespace quorvex::files {
namespace {

using Clock = std::chrono::steady_clock;
using testing::TestFileSystem;

// Saves the project in a child process and kills it the given time after the child
// says it is about to save (it may have finished by then).
void killASave(const model::Project& project, TestFileSystem& files, std::chrono::microseconds after)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const char go = 'g';
        if (::write(ready[1], &go, 1) != 1) ::_exit(1);
        saveProjectFile("TARGET.DTA", files, project);
        ::_exit(0);
    }
    ::close(ready[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(after);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

std::size_t temporaryFiles(const TestFileSystem& files)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files.folder()))
        count += entry.path().filename().string().starts_with(".TARGET.DTA.");
    return count;
}

TEST(KilledSave, TheFileIsAlwaysTheEarlierOrTheNewOneAndNoLeftoverLasts)
{
    const int kills = testing::soakCount(1000, 10000);
    TestFileSystem files;
    // Two large projects (200 periods), saved over each other in turn.
    const model::Project projects[] = {testing::utilityProject(1, 0, 0), testing::utilityProject(0, 1, 0)};
    const std::string bytes[] = {testing::written(projects[0]), testing::written(projects[1])};
    ASSERT_NE(bytes[0], bytes[1]);
    files.put("TARGET.DTA", bytes[0]);

    // How long a save takes here: the kills land from its start to somewhat after its end.
    const auto start = Clock::now();
    for (int save = 0; save < 10; ++save) saveProjectFile("TIMED.DTA", files, projects[0]);
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start) / 10;
    std::filesystem::remove(files.folder() / "TIMED.DTA");

    std::mt19937 random(20261223);
    std::uniform_int_distribution<long> moment(0, std::max<long>(1, saveTime.count() * 3 / 2));
    int earlierKept = 0, newWritten = 0, leftovers = 0;
    std::string current = bytes[0];
    for (int kill = 0; kill < kills; ++kill) {
        const int next = (kill + 1) % 2;
        killASave(projects[next], files, std::chrono::microseconds(moment(random)));
        const std::string found = files.contents("TARGET.DTA");
        if (found == current) {
            ++earlierKept;
        } else {
            ASSERT_EQ(found, bytes[next]) << "kill " << kill << ": a torn file";
            ++newWritten;
            current = found;
        }
        // At most the leftover of this kill: each save removed those of the kills before.
        const std::size_t left = temporaryFiles(files);
        ASSERT_LE(left, 1u) << "kill " << kill;
        leftovers += static_cast<int>(left);
        const Listing listing = listFiles("*.*", files);
        ASSERT_EQ(listing.entries, std::vector<std::string>{listingEntry("TARGET.DTA", false)}) << "kill " << kill;
    }
    saveProjectFile("TARGET.DTA", files, projects[0]);
    EXPECT_EQ(files.names(), "TARGET.DTA") << "a save after the last kill leaves nothing behind";
    EXPECT_EQ(files.contents("TARGET.DTA"), bytes[0]);
    std::printf(
        "killed saves: %d kills (a save takes %lld us): %d kept the earlier file, %d had written the new one, "
        "%d left a temporary file that the next save removed\n",
        kills, static_cast<long long>(saveTime.count()), earlierKept, newWritten, leftovers);
    EXPECT_GT(earlierKept, 0) << "some kills landed during a save";
}

}  // namespace
}  // namespace quorvex::files
