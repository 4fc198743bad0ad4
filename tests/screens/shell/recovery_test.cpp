// Nothing is lost: a project with unsaved changes goes to the recovery folder before
// New, Old, Quit, a restart or a signal would throw it away; an unchanged one does not.
#include "screens/recovery.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "files/project_store.h"
#include "support/sample_project.h"
#include "support/scripted_app.h"
#include "support/test_file_system.h"

namespace quorvex::screens::shell {
namespace {

namespace fs = std::filesystem;

// From the title screens: load the fleet, change its tax rate to 35 % (item 14) and go
// to the command bar.
constexpr const char* loadAndEdit = "xconFLEET.DTA\r\r14\r35\r/\r";

// Joins a scripted app to a test folder that holds a copy of one sample, so that a test can load,
// save and recover without touching samples/. Tests queue the keys and signals first, then call
// run(), then look at the recovery folder.
struct Recovery {
    explicit Recovery(const char* sample = "FLEET.DTA")
    {
        // The copy keeps the sample's own name, because the key scripts type that name; copy_file
        // throws if the sample is missing, which fails the test before any key is played.
        fs::copy_file(fs::path(QUORVEX_SOURCE_DIR) / "samples" / sample, files.folder() / sample);
        scripted.app.fileSystem = &files;
        // The folder is named here but not created, so a run that keeps nothing may leave it
        // absent.
        scripted.app.recoveryFolder = files.folder() / "recovered";
    }

    // Lists what the recovery folder holds, in whatever order the file system gives. A missing
    // folder sets the error code instead of throwing and gives an empty list, so "nothing kept"
    // and "no folder" look the same to the tests.
    std::vector<fs::path> recovered() const
    {
        std::vector<fs::path> found;
        std::error_code error;
        for (fs::directory_iterator entry(scripted.app.recoveryFolder, error), end; !error && entry != end;
             entry.increment(error))
            found.push_back(entry->path());
        return found;
    }

    // The one recovered project, loaded back as a user would by its path.
    model::Project theRecoveredProject()
    {
        const auto found = recovered();
        model::Project project;
        // A wrong count is recorded as a failure but does not stop the test; the check below then
        // avoids indexing an empty list, and the caller gets a default project whose fields fail
        // its own comparisons.
        EXPECT_EQ(found.size(), 1u);
        if (found.size() == 1) files::loadProjectFile(found[0].string(), files, project);
        return project;
    }

    // Declared before the app, which holds a pointer to it, so that it is destroyed after the app.
    testing::TestFileSystem files;
    testing::ScriptedApp scripted;
};

TEST(Recovery, EveryWayOutKeepsAnEditedProject)
{
    // For a signal the expected status is 128 plus its number: SIGHUP is 1 and gives 129, SIGINT
    // is 2 and gives 130, SIGTERM is 15 and gives 143. New and Old do not quit, and expect -1.
    const struct {
        const char* way;
        const char* keys;
        int signal;  // a signal after the keys, or 0
        int exitStatus;
    } ways[] = {
        {"New", "n", 0, -1},
        {"Old", "onFLEET.DTA\r", 0, -1},
        {"Quit", "qx", 0, 0},
        {"a hang-up or the end of the input at the command bar", "", SIGHUP, 129},
        {"SIGTERM at the command bar", "", SIGTERM, 143},
        {"Ctrl-C on the line-number prompt", "d\r", SIGINT, 130},
    };
    for (const auto& way : ways) {
        Recovery run;
        run.scripted.type(loadAndEdit).type(way.keys);
        // Queued after the keys, so that the edit is complete and the intended prompt is reached
        // before the signal comes.
        if (way.signal != 0) run.scripted.terminal.signalAmongTheKeys(way.signal);
        run.scripted.run();
        EXPECT_EQ(run.scripted.exitStatus, way.exitStatus) << way.way;
        const model::Project kept = run.theRecoveredProject();
        EXPECT_EQ(kept.projectTitle, "DELIVERY FLEET") << way.way;
        EXPECT_EQ(kept.taxRate, 0.35f) << way.way;
        // Stops the test here if the count is wrong, since the next check reads the first note.
        ASSERT_EQ(run.scripted.app.recoveryNotes.size(), 1u) << way.way;
        EXPECT_EQ(run.scripted.app.recoveryNotes[0],
                  "the unsaved project \"DELIVERY FLEET\" is kept in " + run.recovered()[0].string());
    }
}

// Interrupts Calc partway and checks that neither the app's project nor the recovered file holds
// anything of the half-done calculation.
TEST(Recovery, ASignalDuringACalculationKeepsTheProjectAsBeforeIt)
{
    Recovery run;
    run.scripted.type(loadAndEdit).type("c");
    run.scripted.terminal.signalAtCheck(5, SIGTERM);
    EXPECT_TRUE(run.scripted.run());
    EXPECT_EQ(run.scripted.exitStatus, 143);
    // The signal is tied to a check of the terminal, so this shows that the run made such checks
    // at all.
    EXPECT_GT(run.scripted.terminal.checks(), 0);
    model::Project edited = run.scripted.app.project;
    EXPECT_EQ(edited.taxRate, 0.35f);
    EXPECT_EQ(edited.runRate, model::RunTable{}) << "the project as it was when Calc was pressed";
    // Compares the two projects in written form, which covers what a project file stores and not
    // just the fields checked above.
    EXPECT_EQ(testing::written(run.theRecoveredProject()), testing::written(edited));
}

// The title is cut in the note but not in the file. The program prefix takes 9 characters, the
// opening words with their quote 21, the title 37 and the closing words 13, which makes 80; the
// path comes after that.
TEST(Recovery, TheNoteCutsALongTitleSoThatItsWordsFitTheTerminalsLine)
{
    Recovery run;
    const std::string title(255, 'Z');
    run.scripted.type("xconFLEET.DTA\r\r1\r" + title + "\r/\rqx");
    EXPECT_TRUE(run.scripted.run()) << run.scripted.text();
    EXPECT_EQ(run.theRecoveredProject().projectTitle, title) << "the project keeps it whole";
    ASSERT_EQ(run.scripted.app.recoveryNotes.size(), 1u);
    const std::string words = "the unsaved project \"" + title.substr(0, 37) + "\" is kept in ";
    EXPECT_EQ(run.scripted.app.recoveryNotes[0], words + run.recovered()[0].string());
    EXPECT_EQ(std::string("quorvex: ").size() + words.size(), 80u);
}

// Starts at the error route with an error pending, so no title screen or key is involved. The
// project is put in memory directly, and must be in the recovery folder before the restart empties
// it.
TEST(Recovery, AnErrorThatRestartsKeepsTheProjectFirst)
{
    Recovery run;
    run.scripted.app.project = testing::sampleProject();
    run.scripted.app.session.dataState = 0;
    run.scripted.app.pendingError = 6;
    EXPECT_FALSE(run.scripted.run(Route::handleError));
    EXPECT_EQ(run.theRecoveredProject().projectTitle, "MILL, NORTH SITE");
    EXPECT_EQ(run.scripted.app.project.projectTitle, "") << "then the restart with an empty project";
}

TEST(Recovery, AProjectAsLoadedOrSavedIsNotKept)
{
    const struct {
        const char* what;
        const char* keys;
    } cases[] = {
        {"loaded, looked at and left", "xconFLEET.DTA\r/d/qx"},
        {"loaded, refreshed and left", "xconFLEET.DTA\rR/qx"},
        // The calculation spreads the periods again, with other last digits than the
        // sample file holds, and writes the divestment; it stores no result of its own.
        {"loaded, calculated, looked at and left", "xconFLEET.DTA\r/cs/qx"},
        {"edited, then saved", "xconFLEET.DTA\r\r14\r35\r/\rsMINE.DTA\r/qx"},
        {"started, then left at once", "xcqx"},
        {"a new project left before its time frame", "xcnTITLE ONLY\r"},
    };
    for (const auto& c : cases) {
        Recovery run;
        run.scripted.type(c.keys);
        // A script that ends in Enter has no quit keys of its own, so a hang-up ends it; of these
        // cases that is the new project left after its title.
        if (std::string(c.keys).ends_with("\r")) run.scripted.terminal.signalAmongTheKeys(SIGHUP);
        EXPECT_TRUE(run.scripted.run()) << c.what << "\n" << run.scripted.text();
        EXPECT_TRUE(run.recovered().empty()) << c.what;
    }
}

// Calculates and quits twice, without and with a save in between. The first run must leave a
// recovered project with the new price, the second must leave none.
TEST(Recovery, ACalculationWhoseResultStaysInTheProjectIsAChange)
{
    // A life-cycle cost analysis stores the life-cycle price as the revenue per unit.
    Recovery run("PUMPSTN.DTA");
    run.scripted.type("xconPUMPSTN.DTA\r/cs/qx");
    EXPECT_TRUE(run.scripted.run()) << run.scripted.text();
    const model::Project kept = run.theRecoveredProject();
    EXPECT_GT(kept.revenuePerUnit[1], 0);
    EXPECT_NE(kept.revenuePerUnit[1], 0.5f) << "the price of the calculation, not the file's";

    // A fixture of its own, so that the file recovered by the first run is not counted here.
    Recovery saved("PUMPSTN.DTA");
    saved.scripted.type("xconPUMPSTN.DTA\r/cs/sMINE.DTA\r/qx");
    EXPECT_TRUE(saved.scripted.run()) << saved.scripted.text();
    EXPECT_TRUE(saved.recovered().empty()) << "saved after the calculation";
}

}  // namespace
}  // namespace quorvex::screens::shell
