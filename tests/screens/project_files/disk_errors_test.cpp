// Saves and report files into a disk that is full or read-only, or under names the
// host refuses: each reports its error, keeps the earlier file whole, leaves no
// temporary file, and keeps the project, so that a later save elsewhere writes the same
// bytes as before.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/file_errors.h"
#include "files/project_store.h"
#include "model/run_time_error.h"
#include "report/report_file.h"
#include "screens/output/report_run.h"
#include "support/engine_fixtures.h"
#include "support/file_contents.h"
#include "support/sample_project.h"
#include "support/scripted_app.h"
#include "support/test_file_system.h"

namespace quorvex::screens::project_files {
namespace {

namespace fs = std::filesystem;
using testing::written;

// The file system of the project files with its current directory in the given folder.
class FolderFileSystem : public files::FileSystem {
public:
    explicit FolderFileSystem(fs::path folder) : folder_(std::move(folder)) {}
    fs::path currentDirectory() const override { return folder_; }

private:
    fs::path folder_;
};

// A folder of its own for the program, with a project of 200 periods in memory, an
// earlier project file and an earlier report in it; the process works in the folder,
// as the report files are named from the current directory.
class ProgramInAFolder {
public:
    explicit ProgramInAFolder(const fs::path& folder) : folder_(folder), files_(folder), before_(fs::current_path())
    {
        scripted.app.fileSystem = &files_;
        scripted.app.project = testing::utilityProject(1, 0, 0);
        scripted.app.session.dataState = 0;
        std::ofstream(folder / "EARLIER.DTA", std::ios::binary) << earlierProject;
        std::ofstream(folder / "EARLIER.PRN", std::ios::binary) << earlierReport;
        projectBefore = written(scripted.app.project);
        fs::current_path(folder);
    }
    ~ProgramInAFolder() { fs::current_path(before_); }

    // Saves under the typed name, a key after the error, then "/" back to the bar.
    void save(const std::string& name)
    {
        scripted.type(name + "\r").type(" ").type("/\r");
        EXPECT_FALSE(scripted.run(Route::saveProject)) << scripted.text();
    }
    // A report file of the form (P, A or C) under the typed name, a key after the error.
    void report(char form, const std::string& name)
    {
        scripted.type(std::string("d") + form).type(name + "\r").type("y").type(" ");
        EXPECT_FALSE(scripted.run(Route::printMenu)) << scripted.text();
    }

    // The earlier files are as they were, nothing else was left, and the project is kept.
    void expectNothingLost(const std::string& what, const std::string& otherNames = "")
    {
        EXPECT_EQ(testing::fileContents(folder_ / "EARLIER.DTA"), earlierProject) << what;
        EXPECT_EQ(testing::fileContents(folder_ / "EARLIER.PRN"), earlierReport) << what;
        std::string names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name != "EARLIER.DTA" && name != "EARLIER.PRN" && name != "FILLER") names += name + " ";
        }
        EXPECT_EQ(names, otherNames) << what << ": no temporary file left";
        EXPECT_EQ(written(scripted.app.project), projectBefore) << what;
        testing::TestFileSystem elsewhere;
        files::saveProjectFile("LATER.DTA", elsewhere, scripted.app.project);
        EXPECT_EQ(elsewhere.contents("LATER.DTA"), projectBefore) << what << ": a later save elsewhere";
    }

    testing::ScriptedApp scripted;
    std::string projectBefore;
    const std::string earlierProject = written(testing::sampleProject());
    const std::string earlierReport = "AN EARLIER REPORT\r\n";

private:
    fs::path folder_;
    FolderFileSystem files_;
    fs::path before_;
};

// A tmpfs of 64 KiB, mounted for the test; only root may mount one.
class SmallDisk {
public:
    SmallDisk()
    {
        std::string pattern = (fs::temp_directory_path() / "quorvex-small-disk-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }
    bool mounted() const { return mounted_; }
    const fs::path& folder() const { return folder_; }

    // Fills the disk up to the given number of free bytes.
    void fillLeaving(std::uintmax_t bytes)
    {
        struct statvfs space {};
        ASSERT_EQ(::statvfs(folder_.c_str(), &space), 0);
        const std::uintmax_t free = space.f_bavail * space.f_frsize;
        if (free > bytes) std::ofstream(folder_ / "FILLER", std::ios::binary) << std::string(free - bytes, 'f');
    }
    bool makeReadOnly() { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    fs::path folder_;
    bool mounted_ = false;
};

#define SKIP_WITHOUT_A_SMALL_DISK(disk)                                                                \
    if (!(disk).mounted())                                                                             \
    GTEST_SKIP() << "a 64 KiB tmpfs is mounted only when the tests run as root; the injected failing " \
                    "writer tests cover a full disk without it"

TEST(DiskErrors, AFullDiskKeepsTheEarlierFilesAndTheProject)
{
    const struct {
        const char* what;
        char form;  // 0 for a save, else the report form
    } writes[] = {
        {"a save", 0}, {"a pagewise report", 'p'}, {"a sideways export", 'a'}, {"a comma-delimited file", 'c'}};
    for (const auto& write : writes) {
        SmallDisk disk;
        SKIP_WITHOUT_A_SMALL_DISK(disk);
        ProgramInAFolder program(disk.folder());
        disk.fillLeaving(4096);
        if (write.form == 0)
            program.save("EARLIER.DTA");
        else
            program.report(write.form, "EARLIER");
        EXPECT_EQ(program.scripted.app.pendingError, model::errorNumber::diskFull) << write.what;
        program.expectNothingLost(write.what);
    }
}

TEST(DiskErrors, AReadOnlyFolderKeepsTheEarlierFilesAndTheProject)
{
    for (const char form : {'\0', 'p', 'a', 'c'}) {
        SmallDisk disk;
        ProgramInAFolder program(disk.folder());
        if (disk.mounted()) {
            ASSERT_TRUE(disk.makeReadOnly());
        } else if (::geteuid() == 0) {
            GTEST_SKIP() << "root writes into any folder, and no tmpfs could be mounted read-only";
        } else {
            fs::permissions(disk.folder(), fs::perms::owner_read | fs::perms::owner_exec);
        }
        if (form == '\0')
            program.save("NEW.DTA");
        else
            program.report(form, "NEW");
        EXPECT_EQ(program.scripted.app.pendingError, files::fileError::permissionDenied) << form;
        program.expectNothingLost(std::string("form ") + form);
        if (!disk.mounted()) fs::permissions(disk.folder(), fs::perms::owner_all);
    }
}

TEST(DiskErrors, TheInjectedFailingWriterKeepsTheEarlierReportOfEachForm)
{
    for (const auto form :
         {report::ReportForm::pagewise, report::ReportForm::sideways, report::ReportForm::commaDelimited})
        for (const std::size_t failAfter : {std::size_t{0}, std::size_t{100}, std::size_t{5000}}) {
            testing::TestFileSystem files;
            ProgramInAFolder program(files.folder());
            files.failWritesAfter(failAfter);
            program.scripted.type("y");
            const auto toTheFailingDisk = [&](screens::App&) -> std::unique_ptr<report::ReportSink> {
                struct FailingFileSink : report::ReportSink {
                    explicit FailingFileSink(files::FileSystem& disk)
                        : file((fs::current_path() / "EARLIER.PRN").string(), disk)
                    {
                    }
                    std::ostream& stream() override { return file.stream(); }
                    void finish() override { file.commit(); }
                    report::ReportFile file;
                };
                return std::make_unique<FailingFileSink>(files);
            };
            try {
                output::runReport(program.scripted.app, form, toTheFailingDisk);
                ADD_FAILURE() << "the full disk was not reported";
            } catch (const model::RunTimeError& error) {
                EXPECT_EQ(error.number(), model::errorNumber::diskFull);
            }
            program.expectNothingLost("after " + std::to_string(failAfter) + " bytes");
        }
}

TEST(DiskErrors, NamesTheHostRefusesAreReportedAndNamesItTakesAreSaved)
{
    const struct {
        std::string typed;
        int error;            // 0: saved
        std::string savedAs;  // the host's name of the file saved, in the folder or above it
    } names[] = {
        {"SUB", model::errorNumber::badFileName, ""},
        {"SUB\\", model::errorNumber::badFileName, ""},
        {"..", model::errorNumber::badFileName, ""},
        // A typed line stops at 255 characters, as long a name as the host takes.
        {std::string(300, 'N'), 0, "work/NNN"},
        {"MY PLAN.DTA", 0, "work/MY PLAN.DTA"},
        {"PL\x8E"
         "NE.DTA",
         0, "work/PLÄNE.DTA"},
        {"..\\UP.DTA", 0, "UP.DTA"},
    };
    for (auto name : names) {
        if (name.typed.size() == 300) name.savedAs = "work/" + std::string(255, 'N');
        testing::TestFileSystem files;
        fs::create_directories(files.folder() / "work" / "SUB");
        ProgramInAFolder program(files.folder() / "work");
        program.save(name.typed);
        EXPECT_EQ(program.scripted.app.pendingError, name.error) << name.typed;
        if (name.error == 0) {
            EXPECT_EQ(testing::fileContents(files.folder() / name.savedAs), program.projectBefore) << name.typed;
            fs::remove(files.folder() / name.savedAs);
        }
        program.expectNothingLost(name.typed.substr(0, 20), "SUB ");
    }
}

}  // namespace
}  // namespace quorvex::screens::project_files
