/*
 * Checks where recovery files go, how they are named, who may read them and how many are kept.
 * writeRecoveryFile gets its folder and time from the caller, so the tests work in a scratch
 * folder with fixed times and can predict each name. The folder chosen by default is tested apart
 * from this, through the environment variables it depends on.
 */
#include "files/recovery_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "files/file_errors.h"
#include "files/project_store.h"
#include "support/other_user.h"
#include "support/run_time_errors.h"
#include "support/sample_project.h"
#include "support/scoped_environment.h"
#include "support/test_file_system.h"

namespace quorvex::files {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnvironment;
using testing::TestFileSystem;

// 23 December 2026, 11:52:07 UTC.
constexpr std::time_t noon = 1798026727;

TEST(RecoveryFile, TheFolderIsTheStateFolderOfTheUser)
{
    // nullopt stands for a variable that is not set. An empty or relative path is treated the same
    // way, so the choice passes from the state folder to the home folder and then to the temporary
    // folder.
    const struct {
        std::optional<std::string> state, home;
        const char* folder;
    } cases[] = {
        {"/var/state", "/home/ann", "/var/state/quorvex/recovered"},
        {std::nullopt, "/home/ann", "/home/ann/.local/state/quorvex/recovered"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/quorvex/recovered"},
        {"", "/home/ann", "/home/ann/.local/state/quorvex/recovered"},
        // No home: a folder of the user's own in the temporary folder.
        {std::nullopt, std::nullopt, "TMPDIR/quorvex-UID/recovered"},
        {std::nullopt, "", "TMPDIR/quorvex-UID/recovered"},
        {std::nullopt, "relative/home", "TMPDIR/quorvex-UID/recovered"},
    };
    const TestFileSystem scratch;
    ScopedEnvironment temporary("TMPDIR", scratch.folder().string());
    for (const auto& c : cases) {
        // Both variables are set anew for each row, so no row sees the values of the one before.
        ScopedEnvironment state("XDG_STATE_HOME", c.state), home("HOME", c.home);
        std::string folder = c.folder;
        // The scratch folder and the user's number are known only at run time, so the table holds
        // a marker that is replaced here.
        if (folder.starts_with("TMPDIR"))
            folder = (scratch.folder() / ("quorvex-" + std::to_string(::geteuid())) / "recovered").string();
        EXPECT_EQ(defaultRecoveryFolder(), fs::path(folder)) << c.folder;
    }
}

TEST(RecoveryFile, IsAProjectFileNamedByTimeAndTitleThatLoadsByItsPath)
{
    // The time in the file name follows the local time zone. Fixing it to UTC, and having the C
    // library read it again, makes the expected names hold on every machine.
    ScopedEnvironment zone("TZ", "UTC");
    ::tzset();
    TestFileSystem files;
    const fs::path folder = files.folder() / "state" / "quorvex" / "recovered";
    model::Project project = testing::sampleProject();
    const fs::path written = writeRecoveryFile(project, folder, noon, files);
    // The comma and the blank after it become one hyphen, not two. None of the three folder levels
    // exists before the call.
    EXPECT_EQ(written, folder / "20261223-115207-MILL-NORTH-SITE.DTA");
    EXPECT_EQ(files.contents(fs::relative(written, files.folder())), testing::written(project));

    model::Project loaded;
    // The full host path is passed as if it had been typed, so a user can load a recovered file by
    // the path that was returned.
    loadProjectFile(written.string(), files, loaded);
    EXPECT_EQ(testing::written(loaded), testing::written(project));

    // A second one in the same second, and titles that leave no letters.
    EXPECT_EQ(writeRecoveryFile(project, folder, noon, files), folder / "20261223-115207.2-MILL-NORTH-SITE.DTA");
    project.projectTitle = "\x8E\x8E, ?";
    // The time is the same again, but there is no .2: the number is added only when the whole name
    // is taken.
    EXPECT_EQ(writeRecoveryFile(project, folder, noon, files), folder / "20261223-115207-UNTITLED.DTA");
    project.projectTitle = std::string(80, 'A');
    // The title of 80 letters is cut to 40.
    EXPECT_EQ(writeRecoveryFile(project, folder, noon, files),
              folder / ("20261223-115207-" + std::string(40, 'A') + ".DTA"));
}

TEST(RecoveryFile, TheFoldersItMakesAndItsFilesAreForTheUserAlone)
{
    TestFileSystem files;
    const fs::path folder = files.folder() / "state" / "quorvex" / "recovered";
    const fs::path written = writeRecoveryFile(testing::sampleProject(), folder, noon, files);
    // All three levels are checked, because the outer two are made along the way and could
    // otherwise be left with wider permissions than the last.
    for (const fs::path& made : {folder.parent_path().parent_path(), folder.parent_path(), folder})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(written).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(RecoveryFile, AFolderThatAnotherUserMadeOrMayChangeIsRefused)
{
    TestFileSystem files;
    const fs::path shared = files.folder() / "shared";
    fs::create_directory(shared);
    // The permissions are set in a separate step because those given at creation are narrowed by
    // the process's umask.
    fs::permissions(shared, fs::perms::all);
    EXPECT_EQ(testing::errorNumberOf([&] { writeRecoveryFile(testing::sampleProject(), shared, noon, files); }),
              fileError::permissionDenied);
    // Giving a folder to another user takes special rights, so the rest is skipped where that is
    // not possible. The check above has already run by then.
    if (const auto why = testing::whyNoOtherUser()) GTEST_SKIP() << *why;
    const fs::path theirs = files.folder() / "theirs";
    fs::create_directory(theirs);
    // With access for the owner alone, the permissions give no ground for refusal, and only the
    // owner is wrong.
    fs::permissions(theirs, fs::perms::owner_all);
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_EQ(::chown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_EQ(testing::errorNumberOf([&] { writeRecoveryFile(testing::sampleProject(), theirs, noon, files); }),
              fileError::permissionDenied);
    // A process allowed to change owners can usually write into this folder too, so the error
    // alone would not prove that nothing was written.
    EXPECT_TRUE(fs::is_empty(theirs));
}

TEST(RecoveryFile, KeepsTheNewestFiftyAndNothingElseOfTheFolderIsTouched)
{
    ScopedEnvironment zone("TZ", "UTC");
    ::tzset();
    TestFileSystem files;
    files.put("NOTES.TXT", "mine");
    files.put("PLAN.DTA", "mine too");
    const model::Project project = testing::sampleProject();
    // The files are one minute apart, from 11:52:07 on. With 53 written and 50 kept, those of
    // 11:52, 11:53 and 11:54 go, and 11:55:07 is the oldest that stays.
    for (int file = 0; file < 53; ++file) writeRecoveryFile(project, files.folder(), noon + 60 * file, files);
    std::size_t recovered = 0;
    for (const auto& entry : fs::directory_iterator(files.folder()))
        recovered += entry.path().filename().string().find("-MILL-NORTH-SITE.DTA") != std::string::npos;
    EXPECT_EQ(recovered, recoveryFilesKept);
    EXPECT_FALSE(fs::exists(files.folder() / "20261223-115407-MILL-NORTH-SITE.DTA")) << "the third oldest";
    EXPECT_TRUE(fs::exists(files.folder() / "20261223-115507-MILL-NORTH-SITE.DTA")) << "the fourth oldest";
    EXPECT_EQ(files.contents("NOTES.TXT"), "mine");
    // PLAN.DTA has the extension of a recovery file but not the name of one, so the extension
    // alone must not be enough for removal.
    EXPECT_EQ(files.contents("PLAN.DTA"), "mine too");
}

TEST(RecoveryFile, AFolderThatCannotBeMadeIsAFileError)
{
    TestFileSystem files;
    files.put("FILE", "x");
    // No folder can be made below a regular file. The test asks only for some error number, not
    // for a particular one.
    EXPECT_NE(testing::errorNumberOf(
                  [&] { writeRecoveryFile(testing::sampleProject(), files.folder() / "FILE" / "sub", noon, files); }),
              0);
}

}  // namespace
}  // namespace quorvex::files
