// The period extension at the end of an entry: where the screens go after it, by the
// entry mode and then by the last answer typed, and its refusal without a project.
#include "screens/entry/extension_end.h"

#include <gtest/gtest.h>

#include "support/engine_fixtures.h"
#include "support/scripted_app.h"

namespace quorvex::screens::entry {
namespace {

using testing::ScriptedApp;

TEST(ExtensionEnd, GoesOnByTheEntryModeThenByTheLastAnswer)
{
    // While editing, "N" leads to the data inputs, although the same answer in guided mode starts
    // the refresh pass. Case matters in guided mode: "n" goes to the curves, just as an empty
    // answer does.
    const struct {
        float entryMode;
        const char* keyIn;
        Route route;
    } cases[] = {
        {EntryMode::editing, "N", Route::dataInputs}, {EntryMode::itemOrPass, "", Route::dataInputs},
        {EntryMode::guided, "E", Route::dataInputs},  {EntryMode::guided, "N", Route::refreshPass},
        {EntryMode::guided, "n", Route::curves},      {EntryMode::guided, "", Route::curves},
    };
    for (const auto& c : cases) {
        ScriptedApp scripted;
        scripted.app.project = testing::processingLine();
        scripted.app.session.entryMode = c.entryMode;
        scripted.app.session.keyIn = c.keyIn;
        // The extension is given the project as it was before the entry. Here that copy equals the
        // current project, so no value counts as edited.
        const model::Project before = scripted.app.project;
        EXPECT_EQ(extendAndContinue(scripted.app, before), c.route) << c.entryMode << " " << c.keyIn;
        EXPECT_EQ(scripted.cells(2, 2, 55), "  E X T E N S I O N S    R E C A L C U L A T E D  *  * ");
    }
}

TEST(ExtensionEnd, WithNoProjectNothingChanges)
{
    ScriptedApp scripted;
    scripted.app.project = testing::processingLine();
    // The 5 and the 0 serve as marks that a recalculation could overwrite. Finding them unchanged
    // shows that the refusal comes before any work on the project.
    scripted.app.project.taxableEarnings[1] = 5;
    scripted.app.project.revenuePerUnit[1] = 0;
    scripted.app.session.dataState = DataState::noProject;
    const model::Project before = scripted.app.project;
    EXPECT_EQ(extendAndContinue(scripted.app, before), Route::commandBar);
    EXPECT_EQ(scripted.cells(2, 1, 22), " N O   D A T A  *  *  ") << scripted.text();
    EXPECT_EQ(scripted.app.project.taxableEarnings[1], 5);
    EXPECT_EQ(scripted.app.project.revenuePerUnit[1], 0);
    // The refusal rings the bell once, along with its notice on row 2.
    EXPECT_EQ(scripted.terminal.bells(), 1);
}

}  // namespace
}  // namespace quorvex::screens::entry
