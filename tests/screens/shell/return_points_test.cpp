// Esc at the command bar resumes a return point only while what that screen shows still
// holds: a load, New, an edit or a new calculation drops the return points into the
// output screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/keys.h"
#include "support/scripted_app.h"
#include "support/test_file_system.h"

namespace quorvex::screens::shell {
namespace {

namespace keys = console::keys;

// The fleet loaded from the command bar, calculated, and its summary page shown.
struct FleetSummary {
    FleetSummary()
    {
        std::filesystem::copy_file(std::filesystem::path(QUORVEX_SOURCE_DIR) / "samples" / "FLEET.DTA",
                                   files.folder() / "FLEET.DTA");
        scripted.app.fileSystem = &files;
        model::applyDefaults(scripted.app.project);
        scripted.type("onFLEET.DTA\r/cs").press(keys::up);
    }

    // The keys so far from the command bar, then "/" on the output screen and the keys
    // of the command that follows; Esc last.
    void leaveTheOutputScreenThen(const std::string& keys)
    {
        scripted.type("/").type(keys).press(keys::escape);
        EXPECT_FALSE(scripted.run(Route::commandBar));
    }

    bool summaryPageShows() const { return scripted.text().find("T.DEPRECIATION") != std::string::npos; }

    testing::TestFileSystem files;
    testing::ScriptedApp scripted;
};

TEST(ReturnPoints, TheSummaryPageOfACalculationIsResumedByEsc)
{
    FleetSummary fleet;
    fleet.leaveTheOutputScreenThen("");
    EXPECT_TRUE(fleet.summaryPageShows()) << fleet.scripted.text();
    EXPECT_NE(fleet.scripted.row(16).find("= 0.2800"), std::string::npos) << "the tax rate\n" << fleet.scripted.text();
}

TEST(ReturnPoints, ALoadDropsTheReturnPointIntoTheOutputScreen)
{
    FleetSummary fleet;
    // Load the file again, Enter for the line-number prompt, "/" to the command bar, Esc.
    fleet.leaveTheOutputScreenThen("onFLEET.DTA\r\r/\r");
    EXPECT_FALSE(fleet.summaryPageShows()) << fleet.scripted.text();
    // The return point left before, on the first load's period strip, still holds: the
    // line-number prompt asks about the project in memory.
    EXPECT_EQ(fleet.scripted.cells(23, 2, 16), " LINE NUMBER: ? ") << fleet.scripted.text();
    EXPECT_EQ(fleet.scripted.terminal.keysLeft(), 0u);
}

TEST(ReturnPoints, AnEditOrANewCalculationDropsItToo)
{
    const struct {
        const char* keys;
        const char* what;
    } cases[] = {
        // Item 14 at the line-number prompt: the tax rate becomes 35 %.
        {"d\r14\r35\r/\r", "an edit"},
        // A calculation that ends at the PRINT TO menu, left by "/".
        {"c/", "a new calculation"},
        {"l1X\r/", "a label"},
        {"e5100\r/", "a control of the project"},
    };
    for (const auto& change : cases) {
        FleetSummary fresh;
        fresh.leaveTheOutputScreenThen(change.keys);
        EXPECT_FALSE(fresh.summaryPageShows()) << change.what << "\n" << fresh.scripted.text();
        EXPECT_EQ(fresh.scripted.terminal.keysLeft(), 0u) << change.what;
    }
}

}  // namespace
}  // namespace quorvex::screens::shell
