/*
 * Runs the listing, load and save screens against a scripted terminal and a temporary folder, then
 * checks screen cells, session state, project and disk. A run returns false once the typed keys
 * are used up while a screen waits, so a test can look at that screen, type more and run again on
 * the same state. A failed operation ends up in the error handler, which is why several tests make
 * a second run from Route::handleError. Where the next screen would hide or change a result,
 * loadProject and saveProject are called directly and the route they return is checked.
 */
#include "screens/project_files/file_screens.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/project_file.h"
#include "model/run_time_error.h"
#include "support/sample_project.h"
#include "support/scripted_app.h"
#include "support/test_file_system.h"

namespace quorvex::screens::project_files {
namespace {

using screens::Route;
using testing::sampleProject;
using testing::written;

// The program on the scripted terminal, working in a folder of its own.
struct FileScreens : ::testing::Test {
    // The app holds only a pointer to the file system. Both members are built before this body
    // runs, so the pointer is valid here.
    FileScreens() { scripted.app.fileSystem = &files; }

    // The listing prints the folder as a drive path, so a folder /tmp/x is expected as C:\tmp\x.
    // The folder is not fixed, so tests compare just as many cells as this line is long.
    std::string directoryLine() const
    {
        std::string line = "C:" + files.folder().string();
        std::ranges::replace(line, '/', '\\');
        return line;
    }
    // A project in memory, as after an entry.
    void haveProject()
    {
        // Both lines are needed: with dataState at 1 a save is refused as having no data, whatever
        // the project holds.
        scripted.app.project = sampleProject();
        scripted.app.session.dataState = 0;
    }

    // Declared before the app so that it is destroyed after it, and the app's pointer never
    // outlives its target.
    testing::TestFileSystem files;
    testing::ScriptedApp scripted;
};

TEST_F(FileScreens, TheListingShowsTheProjectFilesInColumnsAndAsksForAnother)
{
    // The names mix upper and lower case and are put in no order, to show that matching and
    // sorting ignore case: a, Budget, MILL, OLD, PLANT, SHOP01. NOTES.TXT lacks the extension and
    // .HIDDEN.DTA starts with a dot, so neither may take a place in the rows below.
    for (const char* name : {"MILL.DTA", "SHOP01.DTA", "a.dta", "Budget.Dta", "PLANT.DTA", "NOTES.TXT", ".HIDDEN.DTA"})
        files.put(name, "x");
    // A folder whose name matches the pattern is listed among the files, marked <DIR>.
    std::filesystem::create_directory(files.folder() / "OLD.DTA");
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    const auto& s = scripted;
    EXPECT_EQ(s.cells(2, 1, 14), "   dir *.DTA  ") << s.text();
    EXPECT_EQ(s.colours(2, 1), "15/1");
    EXPECT_EQ(s.row(4).substr(0, directoryLine().size()), directoryLine());
    // An entry takes 18 columns: the name padded to 8, the extension in 4, then room for the <DIR>
    // mark. Four fit in a row of 80, so the fifth name, PLANT, opens row 6.
    EXPECT_EQ(s.row(5), "a       .dta      Budget  .Dta      MILL    .DTA      OLD     .DTA<DIR>         ");
    EXPECT_EQ(s.row(6).substr(0, 36), "PLANT   .DTA      SHOP01  .DTA      ");
    EXPECT_EQ(s.row(7).substr(0, 19), " 1234567 Bytes free");
    EXPECT_EQ(s.cells(18, 6, 35), " ANOTHER DRIVE OR FILE SPEC (Y/N)? ");
    EXPECT_EQ(s.colours(18, 6), "0/15");
    EXPECT_EQ(s.app.session.dataState, 0);
    // Context 3 tells the error handler to come back to the listing if reading the folder fails.
    EXPECT_EQ(s.app.session.errorContext, 3);
    EXPECT_EQ(s.app.session.fileSpec, "");
}

TEST_F(FileScreens, AnotherPatternIsListedFromTheTopAndThenTheDefaultAgain)
{
    // The folder and files differ in case from the typed pattern, so plans\*.PRN has to find
    // Plans/Mill.prn while leaving out Mill.dta beside it and top.dta above it.
    std::filesystem::create_directory(files.folder() / "Plans");
    files.put("Plans/Mill.dta", "x");
    files.put("Plans/Mill.prn", "x");
    files.put("top.dta", "x");
    scripted.type("y").type("B:plans\\*.PRN\r");
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    const auto& s = scripted;
    // The typed drive letter is echoed in place of C, but the folder after it is still the
    // program's own. The line is on row 1 here, where the default listing puts it on row 4 below
    // its heading.
    EXPECT_EQ(s.row(1).substr(0, directoryLine().size()), "B" + directoryLine().substr(1)) << s.text();
    EXPECT_EQ(s.row(2).substr(0, 18), "Mill    .prn      ");
    EXPECT_EQ(s.row(3).substr(0, 19), " 1234567 Bytes free");

    scripted.type("x");  // any other key lists the default again
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    EXPECT_EQ(s.cells(2, 1, 13), "   dir *.DTA ") << s.text();
    EXPECT_EQ(s.row(5).substr(0, 18), "top     .dta      ");
}

TEST_F(FileScreens, ChoosingAFileLoadsItAndShowsTheNotice)
{
    files.put("MILL.DTA", written(sampleProject()));
    // The "n" declines another pattern, and the name then goes to the SELECTION prompt. It is
    // typed in lower case although the file is MILL.DTA, and the session keeps it as typed.
    scripted.type("n").type("mill.dta\r").type("/");  // "/" leaves the data inputs screen
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    const model::Project& project = scripted.app.project;
    EXPECT_EQ(project.projectTitle, "MILL, NORTH SITE") << scripted.text();
    EXPECT_EQ(project.units, sampleProject().units);
    EXPECT_EQ(scripted.app.session.keyIn, "") << "the command bar has been reached";
    EXPECT_EQ(scripted.app.session.fileName, "mill.dta");
    EXPECT_EQ(scripted.app.session.fileChannel, 2);
    // A load sets context 2, so an error while reading also leads back to the listing.
    EXPECT_EQ(scripted.app.session.errorContext, 2);

    // The loader's own screen, before the refresh pass takes over.
    scripted.app.session.fileName = "MILL.DTA";
    // Called directly, the loader stops before the refresh pass runs, so its notice is still on
    // the screen and keyIn still holds the "N" that was gone by the time the command bar was
    // reached above.
    EXPECT_EQ(loadProject(scripted.app), Route::refreshPass);
    // Every stored value as the file holds it (the refresh pass that follows adds its
    // computed rows).
    EXPECT_EQ(written(project), written(sampleProject()));
    EXPECT_EQ(scripted.cells(1, 15, 24), " ** FILE DATA LOADED ** ");
    EXPECT_EQ(scripted.colours(1, 15), "0/15");
    EXPECT_EQ(scripted.console.screen().foreground, 14);
    EXPECT_EQ(scripted.app.session.keyIn, "N");
}

TEST_F(FileScreens, AMissingNameIsReportedAfterTheSelectionLineAndAKeyBringsBackTheListing)
{
    files.put("MILL.DTA", written(sampleProject()));
    haveProject();
    // A title that differs from the one in the file shows whether the failed load touched the
    // project.
    scripted.app.project.projectTitle = "IN MEMORY";
    scripted.type("n").type("GONE.DTA\r");
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    const auto& s = scripted;
    EXPECT_EQ(s.cells(20, 20, 19), "SELECTION? GONE.DTA") << s.text();
    // The handler reports from the row below the cursor. Enter after the name on row 20 leaves the
    // cursor on row 21, so the report fills rows 22 to 24.
    EXPECT_EQ(s.row(22).substr(0, 5), " 53  ");
    EXPECT_EQ(s.row(23).substr(0, 31), "Bad file name or file not found");
    EXPECT_EQ(s.row(24).substr(0, 28), "Press any key to continue...");
    EXPECT_EQ(s.terminal.bells(), 1);
    EXPECT_EQ(s.app.project.projectTitle, "IN MEMORY");

    scripted.type(" ");
    // The first run ended while the handler waited for a key, so this one enters the handler
    // again, and the space lets it resume at the listing.
    EXPECT_FALSE(scripted.run(Route::handleError));
    EXPECT_EQ(s.cells(2, 1, 13), "   dir *.DTA ") << s.text();
    EXPECT_EQ(s.row(5).substr(0, 18), "MILL    .DTA      ");
}

TEST_F(FileScreens, SeparatorNamesLeadToTheCommandBarAndAnEmptyNameBackToTheListing)
{
    for (const char* name : {"/", "\\", ";", "-", "'", ",", ".", "[", "]"}) {
        scripted.app.session.fileName = name;
        // Set again for each name: a name that got as far as reading would turn the 3 into a 2, as
        // the empty name below does.
        scripted.app.session.errorContext = 3;
        EXPECT_EQ(loadProject(scripted.app), Route::commandBar) << name;
        EXPECT_EQ(scripted.app.session.errorContext, 3) << "nothing is read";
    }
    scripted.app.session.fileName = "";
    EXPECT_EQ(loadProject(scripted.app), Route::listProjectFiles);
    EXPECT_EQ(scripted.app.session.errorContext, 2);
    // A longer name with a separator in it is a name to load.
    scripted.app.session.fileName = "/X";
    EXPECT_THROW(loadProject(scripted.app), model::RunTimeError);
}

TEST_F(FileScreens, AnEmptyFolderFallsBackToAllFilesAndThenOffersTheQuestion)
{
    haveProject();
    // No file matches *.DTA, so the first listing fails with error 53. This space dismisses that
    // report, and the listing then tries *.* by itself.
    scripted.type(" ");  // after the first report
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    const auto& s = scripted;
    // All files are listed from the top, without the heading, and fail again.
    EXPECT_EQ(s.row(1).substr(0, directoryLine().size()), directoryLine()) << s.text();
    EXPECT_EQ(s.row(3).substr(0, 5), " 53  ");
    // The pattern stays in the session when the listing fails, which is how the next entry can
    // tell that all files have been tried already.
    EXPECT_EQ(s.app.session.fileSpec, "*.*");

    // The same pattern would fail for ever: the question comes at once.
    scripted.type(" ");
    EXPECT_FALSE(scripted.run(Route::handleError));
    EXPECT_EQ(s.row(1).substr(0, directoryLine().size()), directoryLine()) << s.text();
    // Blanks where " 53  " stood show that the folder was not searched a third time.
    EXPECT_EQ(s.row(3).substr(0, 5), std::string(5, ' '));
    EXPECT_EQ(s.cells(18, 6, 35), " ANOTHER DRIVE OR FILE SPEC (Y/N)? ");
    EXPECT_EQ(s.app.session.fileSpec, "");
}

TEST_F(FileScreens, AnEmptyFolderCanBeLeftForTheCommandBar)
{
    haveProject();
    scripted.type("  n/\r");  // two reports, then "/" at SELECTION
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    EXPECT_EQ(scripted.cells(23, 1, 10), "║ New.dta ") << scripted.text();
    // With no keys left over, each typed key was taken by the prompt it was meant for.
    EXPECT_EQ(scripted.terminal.keysLeft(), 0u);
    EXPECT_EQ(scripted.app.project.projectTitle, "MILL, NORTH SITE");
}

TEST_F(FileScreens, AFileThatEndsEarlyLeavesTheProjectAsItWas)
{
    const std::string whole = written(sampleProject());
    // Half of a valid file reads correctly up to the cut, so the failure comes when part of the
    // values have already been read.
    files.put("CUT.DTA", whole.substr(0, whole.size() / 2));
    haveProject();
    scripted.app.project.projectTitle = "IN MEMORY";
    // A completed load replaces the title and clears old computed rows. Both marks therefore have
    // to survive to show that nothing was changed before the file had been read to its end.
    scripted.app.project.cumulativeNetCashFlow[12] = 5;
    const std::string before = written(scripted.app.project);
    scripted.type("n").type("CUT.DTA\r");
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    const auto& s = scripted;
    // Error 62 is not one of the name errors, so the handler prints the number with "unknown
    // error" and puts the detail of the failure on the next row.
    EXPECT_EQ(s.row(22).substr(0, 17), " 62 unknown error") << s.text();
    EXPECT_NE(s.row(23).find("ends before"), std::string::npos);
    EXPECT_EQ(s.row(24).substr(0, 28), "Press any key to continue...");
    EXPECT_EQ(written(s.app.project), before);
    EXPECT_EQ(s.app.project.cumulativeNetCashFlow[12], 5);
    scripted.type(" ");
    EXPECT_FALSE(scripted.run(Route::handleError));
    EXPECT_EQ(s.cells(2, 1, 13), "   dir *.DTA ") << "back at the listing";
}

TEST_F(FileScreens, AFileWhoseFiguresOverflowInTheRefreshPassIsRefusedAndTheProjectKept)
{
    // Every amount at the edge of single precision: the file reads, its first pass does not.
    model::Project huge = sampleProject();
    // The largest float is about 3.403e38, so each amount alone can be stored and read back, but
    // the sum of two (6.8e38) or their product (about 1.2e77) cannot be held.
    for (int p = 1; p <= 12; ++p) huge.units[p] = huge.revenuePerUnit[p] = 3.4e38f;
    files.put("HUGE.DTA", written(huge));
    haveProject();
    scripted.app.project.projectTitle = "IN MEMORY";
    const std::string before = written(scripted.app.project);
    scripted.type("n").type("HUGE.DTA\r");
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    const auto& s = scripted;
    EXPECT_EQ(s.row(22).substr(0, 16), " 6 unknown error") << s.text();
    EXPECT_EQ(s.row(23).substr(0, 78),
              "A figure outgrew single precision: check the amounts or shorten the time frame");
    EXPECT_EQ(s.row(24).substr(0, 28), "Press any key to continue...");
    // The notice must not appear although the file was read completely: the load counts as done
    // only after its first pass, and until then the earlier project has to be recoverable.
    EXPECT_EQ(s.text().find("FILE DATA LOADED"), std::string::npos);
    EXPECT_EQ(written(s.app.project), before);
    scripted.type(" ");
    EXPECT_FALSE(scripted.run(Route::handleError));
    EXPECT_EQ(s.cells(2, 1, 13), "   dir *.DTA ") << "back at the listing";
}

TEST_F(FileScreens, ALoadStartsTheProjectAfreshWhateverWasInMemory)
{
    // An older file: no tax debits, credits or tenth label.
    model::Project source = sampleProject();
    std::string older = written(source);
    std::string converted;
    {
        std::istringstream lines(older);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            const bool groupLineFive = number > 18 && (number - 18) % 5 == 0;
            if (number == 1 || number == 18 || groupLineFive) continue;
            converted += line + "\n";
        }
    }
    files.put("OLDER.DTA", converted);

    // The yardstick: the same file loaded into a program that has held nothing but the defaults.
    // It is not the fixture's app, so it needs its own pointer to the files.
    testing::ScriptedApp fresh;
    fresh.app.fileSystem = &files;
    model::applyDefaults(fresh.app.project);
    fresh.app.session.fileName = "OLDER.DTA";
    loadProject(fresh.app);

    // Another, longer project with calculated rows, interest and solver values.
    haveProject();
    model::Project& other = scripted.app.project;
    // The life of 40 leaves marks far beyond the 12 periods the loaded file fills. Each value set
    // below is non-zero, so whatever a load forgets to clear shows up.
    other.projectLife = other.analysisPeriods = 40;
    for (int p = 1; p <= 40; ++p) {
        other.cumulativeNetCashFlow[p] = 1000;
        other.interestIncomeExpense[p] = 50;
        other.taxDebits[p] = 300;
        other.units[p] = 9;
    }
    other.previousResidual = 77;
    other.runRate[3] = 0.2f;
    other.summaryRatios[4] = 0.5f;
    other.lineLabels[10] = "EARNINGS";
    other.iterationLimit = 30;
    scripted.app.session.fileName = "OLDER.DTA";
    loadProject(scripted.app);

    const model::Project& loaded = scripted.app.project;
    // The tenth label is the one difference allowed: the fresh program has the default of 16
    // characters, this one keeps the label from memory. If the default were absent, find would
    // give npos and replace would throw, so the test cannot pass by accident.
    EXPECT_EQ(written(loaded),
              written(fresh.app.project).replace(written(fresh.app.project).find("TAXABLE EARNINGS"), 16, "EARNINGS"));
    for (int p = 13; p <= 40; ++p) {
        // Periods 1 to 12 come from the file; from 13 on only clearing can turn the 9 and the 1000
        // into 0.
        EXPECT_EQ(loaded.units[p], 0) << p;
        EXPECT_EQ(loaded.cumulativeNetCashFlow[p], 0) << p;
    }
    EXPECT_EQ(loaded.interestIncomeExpense[5], 0);
    EXPECT_EQ(loaded.taxDebits[3], 0) << "an older file holds none";
    EXPECT_EQ(loaded.previousResidual, 0);
    EXPECT_EQ(loaded.runRate[3], 0);
    EXPECT_EQ(loaded.summaryRatios[4], 0);
    // Kept: the labels (the tenth, which an older file lacks), the controls.
    EXPECT_EQ(loaded.lineLabels[10], "EARNINGS");
    EXPECT_EQ(loaded.lineLabels[1], "RENTS");
    EXPECT_EQ(loaded.iterationLimit, 30);
}

TEST_F(FileScreens, SaveWithoutAProjectIsRefused)
{
    scripted.app.session.dataState = 1;
    EXPECT_EQ(saveProject(scripted.app), Route::commandBar);
    EXPECT_EQ(scripted.cells(2, 3, 21), " NO DATA TO SAVE * * ");
    EXPECT_EQ(scripted.colours(2, 3), "0/4");
    EXPECT_EQ(scripted.terminal.bells(), 1);
    // The refusal comes before any file is created.
    EXPECT_EQ(files.names(), "");
}

TEST_F(FileScreens, ThePromptAsksUntilANameIsTypedAndTheSaveIsConfirmed)
{
    haveProject();
    scripted.type("\r");  // an empty name asks again
    EXPECT_FALSE(scripted.run(Route::saveProject));
    const auto& s = scripted;
    EXPECT_EQ(s.cells(1, 1, 3), "╔══") << s.text();
    EXPECT_EQ(s.cells(5, 6, 16), "MILL, NORTH SITE");
    EXPECT_EQ(s.colours(5, 6), "15/0");
    EXPECT_EQ(s.cells(20, 6, 61), "Append '.DTA' to filename to include in QUORVEX data listings");
    EXPECT_EQ(s.cells(12, 12, 11), "DATA I.D.? ");
    EXPECT_EQ(s.colours(12, 12), "14/0");
    // The prompt starts in column 12 and is 11 cells long, so the entry field begins in column 23.
    // It is blank and has its own background.
    EXPECT_EQ(s.cells(12, 23, 8), "        ");
    EXPECT_EQ(s.colours(12, 24), "15/7");
    // Context 1 makes the error handler return to this prompt after a failed save.
    EXPECT_EQ(s.app.session.errorContext, 1);

    scripted.type("Mill.dta\r");
    EXPECT_FALSE(scripted.run(Route::saveProject));
    EXPECT_EQ(files.contents("Mill.dta"), written(sampleProject()));
    EXPECT_EQ(s.cells(2, 51, 25), " DATA SAVED AS: Mill.dta ") << s.text();
    EXPECT_EQ(s.colours(2, 51), "0/4");
    EXPECT_EQ(s.app.session.fileChannel, 2);
}

TEST_F(FileScreens, SlashAtThePromptWritesNothing)
{
    haveProject();
    // This rate serves as a mark. Leaving by "/" goes through the command bar entry that puts the
    // saved rate back, so the mark must be gone afterwards.
    scripted.app.project.borrowingRate = 0.5f;
    scripted.type("/\r");
    EXPECT_FALSE(scripted.run(Route::saveProject));
    EXPECT_EQ(files.names(), "");
    EXPECT_EQ(scripted.app.project.borrowingRate, scripted.app.project.savedBorrowingRate) << "the restoring entry";
}

TEST_F(FileScreens, ASaveIntoAMissingFolderAsksForTheNameAgain)
{
    haveProject();
    // The backslash separates folder and file. The folder does not exist, which gives error 76
    // instead of 53, with the same text for the user.
    scripted.type("NOWHERE\\MILL.DTA\r");
    EXPECT_FALSE(scripted.run(Route::saveProject));
    const auto& s = scripted;
    EXPECT_EQ(s.row(2).substr(0, 5), " 76  ") << s.text();
    EXPECT_EQ(s.row(3).substr(0, 31), "Bad file name or file not found");
    scripted.type(" ");
    EXPECT_FALSE(scripted.run(Route::handleError));
    EXPECT_EQ(s.cells(5, 6, 16), "MILL, NORTH SITE") << s.text();
    EXPECT_EQ(s.cells(12, 12, 11), "DATA I.D.? ");
    EXPECT_EQ(files.names(), "");
}

TEST_F(FileScreens, AFailedSaveKeepsTheOldFileAndTheProject)
{
    files.put("MILL.DTA", "the earlier file");
    haveProject();
    // The write starts normally and breaks off partway, as on a full disk.
    files.failWritesAfter(200);
    scripted.type("MILL.DTA\r");
    EXPECT_FALSE(scripted.run(Route::saveProject));
    const auto& s = scripted;
    EXPECT_EQ(s.row(2).substr(0, 17), " 61 unknown error") << s.text();
    EXPECT_NE(s.row(3).find("No space left on device"), std::string::npos);
    EXPECT_EQ(files.contents("MILL.DTA"), "the earlier file");
    // No partial or temporary file may remain beside the old one, so a save must not write over
    // the old file until the new contents are complete.
    EXPECT_EQ(files.names(), "MILL.DTA");
    EXPECT_EQ(written(s.app.project), written(sampleProject()));
    scripted.type(" ");
    EXPECT_FALSE(scripted.run(Route::handleError));
    EXPECT_EQ(s.cells(12, 12, 11), "DATA I.D.? ") << "the prompt again";
}

}  // namespace
}  // namespace quorvex::screens::project_files
