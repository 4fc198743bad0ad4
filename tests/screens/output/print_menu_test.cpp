/*
 * Drives the PRINT TO menu with scripted keys and compares the screen, the session, the error
 * number and the written report with what is expected. A test queues its keys first and then runs
 * the route, which returns false once the keys are used up and the program waits for more, so the
 * checks see the screen at that moment. Expected reports come from the same preparation and writer
 * calls on an equal project, so the tests cover the way to the file or the printer and not the
 * report's layout. The printer tests put a sink in memory, or small shell scripts on the search
 * path, in place of the real spooler.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/keys.h"
#include "files/file_errors.h"
#include "model/run_time_error.h"
#include "screens/output/report_run.h"
#include "support/file_contents.h"
#include "support/report_fixture.h"
#include "support/scoped_environment.h"
#include "support/screen_expectation.h"
#include "support/scripted_app.h"

namespace quorvex::screens::output {
namespace {

namespace fs = std::filesystem;
namespace keys = console::keys;
using quorvex::testing::ScriptedApp;

// An app with a finished project at the PRINT TO menu, and a directory for its files.
class PrintMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        scripted_.app.project = testing::finishedProject(12, 6);
        // The process id and the test's name keep test processes that run side by side out of each
        // other's directories.
        directory_ = fs::temp_directory_path() / ("quorvex-print-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left files here, and one extra file would
        // upset the tests that count the directory's entries. A directory that doesn't exist is no
        // error.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    // Runs the menu with the keys typed so far; false when it waits for more.
    bool runMenu() { return scripted_.run(screens::Route::printMenu); }
    // The full path is typed as the file name, so the report lands in the test's directory and not
    // in the current one. No ending is added here: the menu turns RESULTS into RESULTS.PRN.
    std::string name(const std::string& typed) const { return (directory_ / typed).string(); }
    // Works on a project of its own, so the one in the app stays untouched. The arguments 12 and 6
    // must match those of SetUp and of the disk test, or the comparison fails for no fault of the
    // menu.
    std::string expectedReport(report::ReportForm form)
    {
        model::Project project = testing::finishedProject(12, 6);
        project = report::preparedForViews(project);
        std::ostringstream out;
        report::writeReport(project, form, out);
        return out.str();
    }

    ScriptedApp scripted_;
    fs::path directory_;
};

TEST_F(PrintMenu, Layout)
{
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(2, 4, 14), "SAMPLE VENTURE");
    EXPECT_EQ(scripted_.colours(2, 4), "15/0");
    EXPECT_EQ(scripted_.cells(7, 10, 14), " PRINT TO . . ");
    EXPECT_EQ(scripted_.colours(7, 10), "15/1");
    EXPECT_EQ(scripted_.cells(10, 25, 10), " (D)isk ? ");
    EXPECT_EQ(scripted_.cells(13, 40, 12), " (S)creen ? ");
    EXPECT_EQ(scripted_.cells(16, 55, 16), " or (P)rinter ? ");
    EXPECT_EQ(scripted_.colours(13, 40), "0/15");
    EXPECT_EQ(scripted_.cells(20, 18, 21), " '/' FOR COMMAND.BAR ");
    // These are the cells of the key letters: " (D)isk ? " starts at column 25, so the blank is at
    // 25, the bracket at 26 and the D at 27.
    for (const auto& [row, column] : {std::pair{10, 27}, {13, 42}, {16, 60}})
        EXPECT_EQ(scripted_.colours(row, column), "1/15");
    EXPECT_EQ(scripted_.cells(1, 1, 2), "╔═");
    EXPECT_EQ(scripted_.app.session.keyIn, "");
}

TEST_F(PrintMenu, NoProjectIsRefused)
{
    // The project from SetUp is still in memory, so the refusal comes from dataState alone.
    scripted_.app.session.dataState = 1;
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(2, 3, 22), " NO DATA TO PRINT * * ");
    EXPECT_EQ(scripted_.colours(2, 3), "0/12");
    EXPECT_EQ(scripted_.terminal.bells(), 1);
    EXPECT_EQ(scripted_.cells(23, 3, 7), "New.dta");
}

TEST_F(PrintMenu, KeysThatNameADestination)
{
    scripted_.type("xs");
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(3, 1, 20), "UNITS  .  .  .     #") << "the output screen, after an ignored key";

    // The first app has already moved on to the output screen, so the slash needs a fresh one.
    ScriptedApp slash;
    slash.app.project = testing::finishedProject(12, 6);
    slash.type("/");
    EXPECT_FALSE(slash.run(screens::Route::printMenu));
    EXPECT_EQ(slash.cells(23, 3, 7), "New.dta");
}

TEST_F(PrintMenu, DiskMenuAndItsWayBack)
{
    scripted_.type("d");
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(3, 5, 14), "SAMPLE VENTURE");
    EXPECT_EQ(scripted_.cells(7, 12, 55), " P R I N T   O U T P U T   T O   A   D I S K   F I L E ");
    EXPECT_EQ(scripted_.colours(7, 12), "0/11");
    EXPECT_EQ(scripted_.cells(9, 11, 21), " .  .  .  to create a");
    EXPECT_EQ(scripted_.cells(11, 25, 23), " (P)agewise ASCII file,");
    EXPECT_EQ(scripted_.cells(14, 32, 22), " (A)SCII sideways file");
    EXPECT_EQ(scripted_.cells(16, 20, 4), "Or a");
    EXPECT_EQ(scripted_.cells(18, 29, 38), " (C)omma delimited ASCII sideways file");
    EXPECT_EQ(scripted_.colours(11, 26), "15/0");
    for (const auto& [row, column] : {std::pair{11, 27}, {14, 34}, {18, 31}})
        EXPECT_EQ(scripted_.colours(row, column), "11/0");
    // The key was typed as a small d; the session keeps it as a capital.
    EXPECT_EQ(scripted_.app.session.keyIn, "D");

    scripted_.type("x");
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(7, 10, 14), " PRINT TO . . ") << "another key: the PRINT TO menu again";
}

TEST_F(PrintMenu, NamePromptAndItsSlash)
{
    scripted_.type("Dp");
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(6, 8, 14), "SAMPLE VENTURE");
    EXPECT_EQ(scripted_.cells(18, 18, 45), "'.PRN' is automatically appended to file name");
    EXPECT_EQ(scripted_.cells(12, 20, 11), "FILE I.D.? ");
    EXPECT_EQ(scripted_.colours(12, 20), "14/0");
    // The prompt fills columns 20 to 30 and the ending starts at 39, which leaves columns 31 to
    // 38, eight cells, for the name. This checks the last of them.
    EXPECT_EQ(scripted_.colours(12, 38), "15/7");
    EXPECT_EQ(scripted_.cells(12, 39, 4), ".PRN");
    EXPECT_EQ(scripted_.colours(12, 39), "15/0");

    ScriptedApp slash;
    slash.app.project = testing::finishedProject(12, 6);
    // The prompt reads a whole line, so the slash needs Enter here, while at the menu the key
    // alone is enough.
    slash.type("dp/\r");
    EXPECT_FALSE(slash.run(screens::Route::printMenu));
    EXPECT_EQ(slash.cells(23, 3, 7), "New.dta");
}

TEST_F(PrintMenu, DiskReportsOfEachForm)
{
    // Capital and small letters are mixed so that both are seen to work.
    const struct {
        const char* key;
        report::ReportForm form;
    } cases[] = {{"P", report::ReportForm::pagewise},
                 {"a", report::ReportForm::sideways},
                 {"C", report::ReportForm::commaDelimited}};
    for (const auto& c : cases) {
        ScriptedApp scripted;
        scripted.app.project = testing::finishedProject(12, 6);
        // In order: the disk menu, the form, the name with Enter, and the answer to the question
        // whether the drive is ready.
        scripted.type("D").type(c.key).type(name("RESULTS")).press(keys::enter).type("y");
        EXPECT_FALSE(scripted.run(screens::Route::printMenu));
        EXPECT_EQ(testing::fileContents(name("RESULTS.PRN")), expectedReport(c.form)) << c.key;
        EXPECT_EQ(scripted.app.session.fileName, name("RESULTS.PRN"));
        // Disk reports leave 5 here and printer reports 4, as the printer tests below check.
        EXPECT_EQ(scripted.app.session.errorContext, 5);
        EXPECT_EQ(scripted.cells(10, 6, 26), " F I N I S H E D  *  *  * ");
        EXPECT_EQ(scripted.colours(10, 6), "0/15");
        EXPECT_EQ(scripted.terminal.bells(), 1);
        EXPECT_EQ(scripted.cells(23, 3, 7), "New.dta");
        // The count stays 1 in the later passes too, because each form replaces the same
        // RESULTS.PRN.
        EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1)
            << "no temporary file";
    }
}

TEST_F(PrintMenu, ANameWithAnEndingOfItsOwnKeepsIt)
{
    scripted_.type("DP").type(name("REPORT.TXT")).press(keys::enter).type("Y");
    EXPECT_FALSE(runMenu());
    EXPECT_TRUE(fs::exists(name("REPORT.TXT.PRN")));
}

TEST_F(PrintMenu, AReportFileThatCannotBeCreatedIsAFileErrorAndKeepsTheProject)
{
    // The directory NOWHERE is never made, so the file can't be created. The last key, x, answers
    // the error message and lets the command bar appear.
    scripted_.type("DP").type(name("NOWHERE/RESULTS")).press(keys::enter).type("y").type("x");
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.app.pendingError, model::errorNumber::pathNotFound);
    EXPECT_EQ(scripted_.app.session.errorContext, 5);
    EXPECT_EQ(scripted_.cells(23, 3, 7), "New.dta") << scripted_.text();
    EXPECT_EQ(scripted_.app.project.projectTitle, "SAMPLE VENTURE");
    // Neither the missing directory nor a temporary file may have been made.
    EXPECT_TRUE(fs::is_empty(directory_));
}

TEST_F(PrintMenu, ReadyQuestionAndNo)
{
    // No answer is queued, so the run stops at the question itself.
    scripted_.type("DP").type(name("RESULTS")).press(keys::enter);
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(12, 24, 22), " IS DRIVE READY (y/n)?");
    EXPECT_EQ(scripted_.colours(12, 24), "0/15");
    EXPECT_EQ(scripted_.cells(1, 1, 1), "╔");

    scripted_.type("n");
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.cells(7, 10, 14), " PRINT TO . . ");
    EXPECT_FALSE(fs::exists(name("RESULTS.PRN")));
}

// A sink in place of the spooler: the report is kept in memory.
class StringSink : public report::ReportSink {
public:
    // Keeps a reference, so the string must outlive the sink.
    explicit StringSink(std::string& kept) : kept_(kept) {}
    std::ostream& stream() override { return out_; }
    // The text is handed over only here. A report that is broken off before this call leaves the
    // string as it was, which is what the first half of the next test relies on.
    void finish() override { kept_ = out_.str(); }

private:
    std::string& kept_;
    std::ostringstream out_;
};

TEST_F(PrintMenu, PrinterReportWaitsForEachNextPage)
{
    // Makes the function that runReport calls to get its sink. It holds the caller's string by
    // reference, so the string must live until the run is over.
    const auto printTo = [](std::string& printed) {
        return [&printed](screens::App&) { return std::make_unique<StringSink>(printed); };
    };
    // Ready, and Enter at the first of the two page waits of three blocks.
    scripted_.app.project = testing::finishedProject(23, 23);
    std::string printed;
    scripted_.type("y").press(keys::enter);
    // The second page wait finds no key left. runReport is called directly here and not through
    // the route, so the end of the script reaches the test as an exception instead of a false
    // result.
    EXPECT_THROW(runReport(scripted_.app, report::ReportForm::printer, printTo(printed)), console::ScriptEnded);
    EXPECT_EQ(scripted_.cells(12, 5, 57), " W H E N   N E X T   P A G E   I S   P O S I T I O N E D ")
        << scripted_.text();
    EXPECT_EQ(scripted_.cells(15, 30, 27), " P R E S S   R E T U R N ? ");
    EXPECT_EQ(scripted_.terminal.bells(), 2);
    EXPECT_EQ(scripted_.app.session.errorContext, 4);
    EXPECT_EQ(printed, "") << "nothing reaches the printer before the report is whole";

    ScriptedApp whole;
    whole.app.project = testing::finishedProject(23, 23);
    // One Enter for each of the two page waits, so this run gets to the end and returns true.
    whole.type("Y").press(keys::enter).press(keys::enter);
    EXPECT_TRUE(runReport(whole.app, report::ReportForm::printer, printTo(printed)));
    EXPECT_EQ(whole.cells(12, 20, 23), " P R I N T I N G  *  * ");
    EXPECT_EQ(whole.colours(12, 20), "0/15");
    // Built here because expectedReport uses the smaller project of the fixture.
    model::Project project = testing::finishedProject(23, 23);
    project = report::preparedForViews(project);
    std::ostringstream expected;
    report::writeReport(project, report::ReportForm::printer, expected);
    EXPECT_EQ(printed, expected.str());
}

TEST_F(PrintMenu, APrinterThatCannotBeReachedIsAPrintingErrorAndKeepsTheProject)
{
    // The search path holds no spooler at first, then one that refuses every job.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", directory_.c_str(), 1);
    scripted_.type("Py");
    EXPECT_FALSE(runMenu());
    EXPECT_EQ(scripted_.app.pendingError, model::errorNumber::fileNotFound);
    EXPECT_EQ(scripted_.app.session.errorContext, 4);

    // The temporary stream is closed at the end of this statement, so the script is complete on
    // the disk before it is made executable and run.
    std::ofstream(name("lp")) << "#!/bin/sh\nexit 1\n";
    fs::permissions(name("lp"), fs::perms::owner_all);
    ScriptedApp refused;
    refused.app.project = testing::finishedProject(10, 6);  // one block: no page wait
    refused.type("Py").type("x");                           // the key after the error message
    EXPECT_FALSE(refused.run(screens::Route::printMenu));
    ::setenv("PATH", path.c_str(), 1);
    // This time the program was found and ran but ended with status 1, which gives a different
    // error from a missing program.
    EXPECT_EQ(refused.app.pendingError, files::fileError::deviceIoError);
    EXPECT_EQ(refused.cells(23, 3, 7), "New.dta") << "the command bar\n" << refused.text();
    EXPECT_EQ(refused.app.project.projectTitle, "SAMPLE VENTURE") << "the project is kept";
}

TEST_F(PrintMenu, APrinterThatTheSpoolerLacksIsRefusedAtOnceByNameAndTheCommandBarComesOnACleanScreen)
{
    // A spooler with no default printer and no printer of the name, whose client would
    // keep any job it got.
    std::ofstream(name("lpstat")) << "#!/bin/sh\n[ \"$1\" = -d ] && echo 'no system default destination'\nexit 1\n";
    // The shell creates the job file before it looks for cat, so the file's existence alone shows
    // that lp was started, even with a search path that holds no cat.
    std::ofstream(name("lp")) << "#!/bin/sh\ncat > '" << name("job") << "'\n";
    for (const char* program : {"lpstat", "lp"}) fs::permissions(name(program), fs::perms::owner_all);
    const struct {
        std::optional<std::string> printer;
        std::string what, advice;
    } cases[] = {
        {"nosuchprinter", "PRINTER names the printer \"nosuchprinter\", which the spooler lacks",
         "set PRINTER to a printer that lpstat -v lists"},
        {std::nullopt, "no printer is set up", "set PRINTER=NAME or a default with lpoptions -d NAME"},
    };
    for (const auto& c : cases) {
        // LPDEST is cleared because it can name a printer as well, and a value from the tester's
        // own environment would change the outcome. The scope ends with each pass, so the next
        // case starts from the old values.
        testing::ScopedEnvironment path("PATH", directory_.string()), printer("PRINTER", c.printer),
            destination("LPDEST", std::nullopt);
        ScriptedApp scripted;
        scripted.app.project = testing::finishedProject(23, 23);  // three blocks: two page waits
        // No answer to the ready question is queued: the refusal has to come before it.
        scripted.type("P");
        EXPECT_FALSE(scripted.run(screens::Route::printMenu));
        // The frame, and the refusal inside it; nothing scrolled.
        const auto inside = [](const std::string& text) {
            // Fills a row to the 78 cells between the borders: one blank, the text and the
            // padding. " NO PRINTER * *" has 15 characters and gets 62 blanks. The text must be
            // plain ASCII of at most 77 characters, since size() counts bytes and a longer one
            // would make the subtraction wrap round.
            return "║ " + text + std::string(77 - text.size(), ' ') + "║\n";
        };
        std::string rule;
        for (int column = 0; column < 78; ++column) rule += "═";
        // The top border is row 1 and the six lines here are rows 2 to 7; the loop adds rows 8 to
        // 23, and the bottom border is row 24.
        std::string expected = "\n╔" + rule + "╗\n" + inside(" NO PRINTER * *") + inside("") + inside(c.what) +
                               inside(c.advice) + inside("") + inside("Press any key to continue...");
        for (int row = 8; row <= 23; ++row) expected += inside("");
        expected += "╚" + rule + "╝\n";
        EXPECT_TRUE(testing::screenShows(scripted, expected)) << c.what;
        EXPECT_EQ(scripted.colours(2, 3), "0/12");
        EXPECT_EQ(scripted.terminal.bells(), 1) << "the refusal's bell; no page wait came first";
        EXPECT_FALSE(fs::exists(name("job"))) << "the spooler was not started";

        ScriptedApp resumed;
        resumed.app.project = testing::finishedProject(23, 23);
        resumed.type("Px");
        EXPECT_FALSE(resumed.run(screens::Route::printMenu));
        EXPECT_EQ(resumed.cells(23, 3, 7), "New.dta") << "the command bar, with the project kept";
        // Nothing of the refusal may be left above the command bar.
        for (int row = 2; row <= 21; ++row)
            EXPECT_EQ(resumed.row(row), "║" + std::string(78, ' ') + "║") << "row " << row << "\n" << resumed.text();
        EXPECT_EQ(resumed.app.project.projectTitle, "SAMPLE VENTURE");
    }
}

}  // namespace
}  // namespace quorvex::screens::output
