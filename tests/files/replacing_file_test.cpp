/*
 * Checks how a project file is replaced through a staging file that stands beside it under a
 * hidden name. Each test works in the folder of its own TestFileSystem, saves through
 * saveProjectFile or ReplacingFile, and then looks at what the folder holds. Staging names carry
 * the number of the saving process, so the tests fork children to get a process that has ended and
 * one that ends in the middle of a save. The two tests that involve a second user are skipped when
 * whyNoOtherUser gives a reason.
 */
#include "files/replacing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/directory_listing.h"
#include "files/project_store.h"
#include "support/other_user.h"
#include "support/sample_project.h"
#include "support/test_file_system.h"

namespace quorvex::files {
namespace {

namespace fs = std::filesystem;

// The number of a process that has ended.
pid_t goneProcess()
{
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers the child inherited, so nothing of the test
    // program runs or prints twice.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The wait has to come first: until its parent collects it, an ended child still holds its
    // process number.
    return child;
}

std::string temporary(const std::string& leaf, pid_t process, int attempt)
{
    // Leaf MILL.DTA, process 123 and attempt 0 give ".MILL.DTA.123-0.tmp".
    return "." + leaf + "." + std::to_string(process) + "-" + std::to_string(attempt) + ".tmp";
}

TEST(ReplacingFile, TheNextReplacementRemovesTheTemporariesThatKilledSavesLeft)
{
    testing::TestFileSystem files;
    const pid_t gone = goneProcess();
    // The parent process lives on while the test runs, so a temporary under its number counts as a
    // save under way and must survive.
    const std::string running = temporary("MILL.DTA", ::getppid(), 0);
    // The last two names look similar but hold no process number: "x" stands in its place in one,
    // and the other has no such part.
    for (const std::string& name : {temporary("MILL.DTA", gone, 0), temporary("SHOP.DTA", gone, 7), running,
                                    std::string(".MILL.DTA.x-0.tmp"), std::string(".notes.tmp")})
        files.put(name, "half a file");
    files.put("SHOP.DTA", "x");

    saveProjectFile("MILL.DTA", files, testing::sampleProject());
    EXPECT_EQ(files.names(), running + " .MILL.DTA.x-0.tmp .notes.tmp MILL.DTA SHOP.DTA")
        << "those of processes that are gone, whatever their file, and only those";
    EXPECT_EQ(files.contents("MILL.DTA"), testing::written(testing::sampleProject()));

    // A temporary file is never listed, not even by a pattern for every name.
    const Listing listing = listFiles("*.*", files);
    // The two project files; the three dot files still in the folder do not count.
    ASSERT_EQ(listing.entries.size(), 2u);
    EXPECT_EQ(listing.entries[0], listingEntry("MILL.DTA", false));
}

TEST(ReplacingFile, AReplacedFileKeepsItsModeAndEveryLinkToItSeesTheNewBytes)
{
    testing::TestFileSystem files;
    const fs::path folder = files.folder();
    // The ReplacingFile is a temporary object, destroyed at the end of the statement, so its
    // cleanup is over before the checks.
    const auto replace = [&](const std::string& name) { ReplacingFile(folder / name, files).commit("new"); };

    files.put("PRIVATE.DTA", "old");
    fs::permissions(folder / "PRIVATE.DTA", fs::perms::owner_read | fs::perms::owner_write);
    replace("PRIVATE.DTA");
    EXPECT_EQ(fs::status(folder / "PRIVATE.DTA").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A symbolic link (relative, into another folder) stays, and the file it names changes.
    fs::create_directory(folder / "real");
    files.put("real/TARGET.DTA", "old");
    fs::create_symlink("real/TARGET.DTA", folder / "LINK.DTA");
    replace("LINK.DTA");
    // Renaming a staging file onto the link's own name would turn the link into a plain file.
    EXPECT_TRUE(fs::is_symlink(folder / "LINK.DTA"));
    EXPECT_EQ(files.contents("real/TARGET.DTA"), "new");

    // A file with two names: both have the new bytes, and no more of the old.
    files.put("ONE.DTA", "the old and longer bytes");
    fs::create_hard_link(folder / "ONE.DTA", folder / "TWO.DTA");
    replace("ONE.DTA");
    EXPECT_EQ(files.contents("TWO.DTA"), "new");
    // A rename would part the two names and leave a count of 1.
    EXPECT_EQ(fs::hard_link_count(folder / "ONE.DTA"), 2u);

    EXPECT_EQ(files.names(), "LINK.DTA ONE.DTA PRIVATE.DTA TWO.DTA real") << "no staging file left";
}

TEST(ReplacingFile, AReplacedFileKeepsItsOwner)
{
    if (const auto why = testing::whyNoOtherUser()) GTEST_SKIP() << *why;
    testing::TestFileSystem files;
    const fs::path target = files.folder() / "THEIRS.DTA";
    files.put("THEIRS.DTA", "old");
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_EQ(::chown(target.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ReplacingFile(target, files).commit("new");
    // The word struct is needed, because the function stat hides the type of the same name.
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody->pw_uid);
    EXPECT_EQ(info.st_gid, nobody->pw_gid);
}

TEST(ReplacingFile, AnotherUserCannotTakeTheStagingNamesOfASave)
{
    if (const auto why = testing::whyNoOtherUser()) GTEST_SKIP() << *why;
    testing::TestFileSystem files;
    fs::permissions(files.folder(), fs::perms::all | fs::perms::sticky_bit);
    // The names a save of this process would try, taken by the other user first.
    const pid_t saver = ::getpid();
    ASSERT_TRUE(testing::asOtherUser([&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path name = files.folder() / temporary("MILL.DTA", saver, attempt);
            // O_EXCL makes the open fail on an existing name, so success means the other user
            // created the file.
            const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (descriptor < 0) return false;
            ::close(descriptor);
        }
        return true;
    }));
    saveProjectFile("MILL.DTA", files, testing::sampleProject());
    EXPECT_EQ(files.contents("MILL.DTA"), testing::written(testing::sampleProject()));
}

TEST(ReplacingFile, ASignalHandlerRemovesTheStagingFilesUnderWay)
{
    testing::TestFileSystem files;
    const pid_t child = ::fork();
    if (child == 0) {
        // Neither committed nor destroyed, the file is still under way when the removal is called.
        ReplacingFile file(files.folder() / "MILL.DTA", files);
        file.write("half a file");
        removeStagingFilesNow();
        ::_exit(0);  // as a signal ends a process: no destructor runs
    }
    ::waitpid(child, nullptr, 0);
    // The target is missing too, as nothing was committed.
    EXPECT_EQ(files.names(), "");
}

}  // namespace
}  // namespace quorvex::files
