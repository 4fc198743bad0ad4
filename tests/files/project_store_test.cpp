/*
 * Checks saving and loading by typed name against a test file system with a folder of its own.
 * Successful saves are compared byte for byte with the text that written() gives for the same
 * project. Failures are forced by limiting how much can be written or by names that cannot be
 * used, and are judged by their error number and by what is left in the folder.
 */
#include "files/project_store.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/project_file.h"
#include "model/run_time_error.h"
#include "support/run_time_errors.h"
#include "support/sample_project.h"
#include "support/test_file_system.h"

namespace quorvex::files {
namespace {

using testing::errorNumberOf;
using testing::sampleProject;
using testing::TestFileSystem;
using testing::written;

TEST(ProjectStore, SavesAndLoadsByTheTypedName)
{
    TestFileSystem files;
    std::filesystem::create_directory(files.folder() / "plans");
    // The drive letter is dropped and PLANS finds the existing folder plans, while the new leaf
    // keeps its typed case.
    saveProjectFile("C:PLANS\\MILL.DTA", files, sampleProject());
    EXPECT_EQ(files.contents("plans/MILL.DTA"), written(sampleProject()));
    EXPECT_EQ(files.names(), "plans");
    EXPECT_EQ(std::filesystem::status(files.folder() / "plans" / "MILL.DTA").permissions() &
                  std::filesystem::perms::owner_read,
              std::filesystem::perms::owner_read);

    model::Project loaded;
    // The load uses a forward slash and lower case, so it must reach the same file by another
    // spelling.
    loadProjectFile("plans/mill.dta", files, loaded);
    EXPECT_EQ(written(loaded), written(sampleProject()));
}

TEST(ProjectStore, SavingReplacesTheFileOfThatNameInAnyCase)
{
    TestFileSystem files;
    files.put("Mill.dta", "older contents");
    saveProjectFile("MILL.DTA", files, sampleProject());
    // The spelling already on disk wins over the typed one. A second file, MILL.DTA, would show up
    // in this list.
    EXPECT_EQ(files.names(), "Mill.dta");
    EXPECT_EQ(files.contents("Mill.dta"), written(sampleProject()));
}

TEST(ProjectStore, AFailedSaveKeepsTheEarlierFileAndLeavesNoTemporaryFile)
{
    const std::string older = written(sampleProject());
    model::Project changed = sampleProject();
    changed.projectTitle = "CHANGED";
    const std::size_t changedSize = written(changed).size();
    // The limits stop the write before the first byte, after it, partway through and one byte
    // before the end. The last is why the size is taken from the changed project: with the full
    // size allowed, the save would succeed.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{100}, changedSize - 1}) {
        TestFileSystem files;
        files.put("MILL.DTA", older);
        files.failWritesAfter(limit);
        EXPECT_EQ(errorNumberOf([&] { saveProjectFile("MILL.DTA", files, changed); }), model::errorNumber::diskFull)
            << limit;
        EXPECT_EQ(files.contents("MILL.DTA"), older) << limit;
        EXPECT_EQ(files.names(), "MILL.DTA") << limit;
    }
    TestFileSystem files;
    // The cause given here is an input/output error instead of a full disk, and it must keep its
    // own number, 57. No earlier file exists this time, so the folder has to end up empty.
    files.failWritesAfter(10, EIO);
    EXPECT_EQ(errorNumberOf([&] { saveProjectFile("NEW.DTA", files, changed); }), 57);
    EXPECT_EQ(files.names(), "") << "no file and no temporary file";
}

TEST(ProjectStore, NamesThatNameNoFileAreRefusedWithTheirNumbers)
{
    TestFileSystem files;
    std::filesystem::create_directory(files.folder() / "plans");
    files.put("present.dta", written(sampleProject()));
    // A 0 means that the call succeeds. Only missing.dta differs between the two: it cannot be
    // loaded, but saving creates it. In present.dta\x.dta a file stands where a folder belongs,
    // which counts as a missing path, while plans names a folder where a file belongs.
    const struct {
        const char* typed;
        int load;
        int save;
    } cases[] = {
        {"missing.dta", model::errorNumber::fileNotFound, 0},
        {"nowhere\\x.dta", model::errorNumber::pathNotFound, model::errorNumber::pathNotFound},
        {"present.dta\\x.dta", model::errorNumber::pathNotFound, model::errorNumber::pathNotFound},
        {"plans", model::errorNumber::badFileName, model::errorNumber::badFileName},
        {"plans\\", model::errorNumber::badFileName, model::errorNumber::badFileName},
        {"C:", model::errorNumber::badFileName, model::errorNumber::badFileName},
        {"*.dta", model::errorNumber::badFileName, model::errorNumber::badFileName},
        {"x?.dta", model::errorNumber::badFileName, model::errorNumber::badFileName},
        {"a:b:c", model::errorNumber::badFileName, model::errorNumber::badFileName},
    };
    for (const auto& c : cases) {
        model::Project project = sampleProject();
        // The load has to come first, since the save creates missing.dta. The save then writes the
        // project as the refused load left it.
        EXPECT_EQ(errorNumberOf([&] { loadProjectFile(c.typed, files, project); }), c.load) << "load " << c.typed;
        EXPECT_EQ(errorNumberOf([&] { saveProjectFile(c.typed, files, project); }), c.save) << "save " << c.typed;
    }
}

}  // namespace
}  // namespace quorvex::files
