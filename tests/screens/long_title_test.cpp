// A title of 255 characters (the longest line a user can type) is shown cut to the room
// each screen has for it, so that it neither wraps over the frame nor over the rows
// below; the project itself keeps it whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/keys.h"
#include "support/report_fixture.h"
#include "support/scripted_app.h"

namespace quorvex::screens {
namespace {

const std::string longTitle(255, 'Z');

// How many cells of each row hold a character of the title.
std::string titleCellsByRow(const testing::ScriptedApp& scripted)
{
    std::string counts;
    for (int row = 1; row <= console::screenRows; ++row) {
        const auto cells = std::ranges::count(scripted.console.screen().rowText(row), 'Z');
        if (cells > 0) counts += "row " + std::to_string(row) + ": " + std::to_string(cells) + " ";
    }
    return counts;
}

TEST(LongTitle, EveryScreenShowsItCutToItsRow)
{
    const struct {
        Route route;
        std::vector<std::string> keys;
        const char* cells;  // the title's cells on the screen, row by row
    } screens[] = {
        {Route::dataInputs, {}, "row 3: 68 "},
        {Route::labels, {}, "row 4: 72 "},
        {Route::controls, {}, "row 5: 70 "},
        {Route::saveProject, {}, "row 5: 74 "},
        {Route::printMenu, {}, "row 2: 76 "},
        {Route::printMenu, {"d"}, "row 3: 75 "},
        {Route::printMenu, {"d", "p"}, "row 6: 72 "},
        {Route::outputScreen, {}, "row 1: 45 "},
        {Route::outputScreen, {console::keys::up}, "row 2: 77 "},
        {Route::outputScreen, {console::keys::up, console::keys::up}, "row 4: 52 "},
    };
    for (const auto& screen : screens) {
        testing::ScriptedApp scripted;
        scripted.app.project = testing::finishedProject(12, 6);
        scripted.app.project.projectTitle = longTitle;
        for (const std::string& key : screen.keys) scripted.press(key);
        EXPECT_FALSE(scripted.run(screen.route));
        EXPECT_EQ(titleCellsByRow(scripted), screen.cells) << scripted.text();
        EXPECT_EQ(scripted.app.project.projectTitle, longTitle);
    }
}

TEST(LongTitle, TheTitleStepShowsWhatFitsWhileTheTitleIsTypedAndOnceItIs)
{
    // While typed, the end of the title fills its row, the cursor in the last cell.
    testing::ScriptedApp typing;
    typing.type("xcn" + longTitle);
    EXPECT_FALSE(typing.run());
    EXPECT_EQ(titleCellsByRow(typing), "row 6: 68 ") << typing.text();
    EXPECT_EQ(typing.cells(6, 80, 1), "║");
    EXPECT_EQ(typing.console.screen().cursorColumn, 79);

    testing::ScriptedApp scripted;
    scripted.type("xcn" + longTitle + "\r");
    EXPECT_FALSE(scripted.run());
    EXPECT_EQ(titleCellsByRow(scripted), "row 6: 69 ") << scripted.text();
    for (const int row : {6, 7, 8, 9}) EXPECT_EQ(scripted.cells(row, 80, 1), "║") << "row " << row;
    EXPECT_EQ(scripted.cells(9, 4, 36), "TIME FRAME FOR ANALYSIS(PERIODS) .? ");
    EXPECT_EQ(scripted.app.project.projectTitle, longTitle);
}

}  // namespace
}  // namespace quorvex::screens
