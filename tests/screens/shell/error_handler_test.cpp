/*
 * Calls the error handler on its own, with a chosen error number and operation context, and checks
 * the report, the resume route and the fate of the project. The context decides where to resume: 1
 * goes to the save prompt, 2 and 3 to the listing, 4 and 5 to the command bar, and 0 to a restart
 * that clears everything. The number decides the wording: 53, 64 and 76 are reported as bad names
 * with a bell, the others with the detail of what failed.
 */
#include "screens/shell/error_handler.h"

#include <gtest/gtest.h>

#include "support/sample_project.h"
#include "support/scripted_app.h"

namespace quorvex::screens::shell {
namespace {

using testing::ScriptedApp;

// The handler run on its own, from a cursor at row 10 as a failed screen left it.
struct HandledError {
    // Sets up everything the handler reads, then runs it once inside the constructor, so a test
    // only inspects the result. The default script has a single key, enough for one wait.
    explicit HandledError(int number, float errorContext, const char* keys = "k")
    {
        scripted.app.project = testing::sampleProject();
        scripted.app.session.errorContext = errorContext;
        scripted.app.pendingError = number;
        scripted.app.pendingErrorDetail = "writing MILL.DTA: No space left on device";
        // A pending return point shows whether the handler keeps the list or empties it on a
        // restart.
        scripted.app.returnPoints.push_back(Route::outputScreenResume);
        scripted.console.locate(10, 30);
        scripted.type(keys);
        try {
            resume = handleError(scripted.app);
        } catch (const console::ScriptEnded&) {
            waitedBeyondScript = true;
        }
    }
    bool projectKept() const { return scripted.app.project.projectTitle == "MILL, NORTH SITE"; }

    ScriptedApp scripted;
    // No case expects this route, so a handler that never returned cannot pass for one that
    // resumed correctly.
    Route resume = Route::end;
    bool waitedBeyondScript = false;
};

TEST(ErrorHandler, NameErrorsAreReportedAndResumeByTheOperationUnderWay)
{
    const struct {
        int number;
        float errorContext;
        Route resume;
    } cases[] = {
        {53, 1, Route::saveProject},      {64, 1, Route::saveProject},      {76, 1, Route::saveProject},
        {53, 2, Route::listProjectFiles}, {64, 3, Route::listProjectFiles}, {76, 3, Route::listProjectFiles},
        {53, 4, Route::commandBar},       {76, 5, Route::commandBar},
    };
    for (const auto& c : cases) {
        HandledError handled(c.number, c.errorContext);
        const ScriptedApp& s = handled.scripted;
        EXPECT_EQ(handled.resume, c.resume) << c.number << " in context " << c.errorContext;
        // The cursor was on row 10, so the report starts on row 11. Error 53 gives " 53  ", five
        // cells.
        EXPECT_EQ(s.row(11).substr(0, 5), " " + std::to_string(c.number) + "  ") << s.text();
        EXPECT_EQ(s.row(12).substr(0, 31), "Bad file name or file not found");
        EXPECT_EQ(s.colours(12, 1), "15/0");
        EXPECT_EQ(s.row(13).substr(0, 28), "Press any key to continue...");
        EXPECT_EQ(s.terminal.bells(), 1);
        EXPECT_EQ(s.terminal.keysLeft(), 0u) << "a key is awaited";
        EXPECT_TRUE(handled.projectKept());
        // Resuming after a file error leaves the pending return point in place for a later Esc.
        EXPECT_EQ(s.app.returnPoints.size(), 1u);
    }
}

TEST(ErrorHandler, OtherErrorsOfAFileOperationAreReportedWithWhatFailedAndKeepTheProject)
{
    const struct {
        int number;
        float errorContext;
        Route resume;
    } cases[] = {
        {61, 1, Route::saveProject},      {62, 2, Route::listProjectFiles}, {13, 2, Route::listProjectFiles},
        {57, 3, Route::listProjectFiles}, {57, 4, Route::commandBar},  // the printer failed
        {61, 5, Route::commandBar},
    };
    for (const auto& c : cases) {
        HandledError handled(c.number, c.errorContext);
        const ScriptedApp& s = handled.scripted;
        EXPECT_EQ(handled.resume, c.resume) << c.number << " in context " << c.errorContext;
        // A space, two digits and " unknown error" make 17 cells; a number with one digit, such as
        // 6, makes 16.
        EXPECT_EQ(s.row(11).substr(0, 17), " " + std::to_string(c.number) + " unknown error") << s.text();
        EXPECT_EQ(s.row(12).substr(0, 41), "writing MILL.DTA: No space left on device");
        EXPECT_EQ(s.row(13).substr(0, 28), "Press any key to continue...");
        // Only the name errors ring the bell.
        EXPECT_EQ(s.terminal.bells(), 0);
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
        EXPECT_TRUE(handled.projectKept());
    }
}

TEST(ErrorHandler, AnErrorOutsideAnyFileOperationClearsTheProjectAndRestarts)
{
    // The same number that resumes quietly in contexts 1 to 5 restarts the program in context 0.
    // The name report and its key still come first, on rows 11 to 13, so the restart line is on
    // row 14.
    HandledError nameError(53, 0);
    EXPECT_EQ(nameError.resume, Route::restart);
    EXPECT_EQ(nameError.scripted.row(14).substr(0, 23), "error --  0   **restart") << nameError.scripted.text();
    EXPECT_EQ(nameError.scripted.terminal.keysLeft(), 0u);
    EXPECT_FALSE(nameError.projectKept());
    EXPECT_TRUE(nameError.scripted.app.returnPoints.empty());

    // The script is empty, so any wait for a key would set waitedBeyondScript. Other errors
    // outside a file operation restart without a pause.
    HandledError overflow(6, 0, "");
    EXPECT_FALSE(overflow.waitedBeyondScript) << "no key is awaited before the restart";
    EXPECT_EQ(overflow.resume, Route::restart);
    EXPECT_EQ(overflow.scripted.row(11).substr(0, 16), " 6 unknown error");
    EXPECT_FALSE(overflow.projectKept());
}

}  // namespace
}  // namespace quorvex::screens::shell
