// A project loaded after another one gives the same figures as in a fresh program:
// nothing of the project loaded before (its rows after the new life, its interest, its
// run tables) leaks into the report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/keys.h"
#include "support/file_contents.h"
#include "support/scripted_app.h"

namespace quorvex::screens::project_files {
namespace {

namespace fs = std::filesystem;
using quorvex::testing::ScriptedApp;

const fs::path samples = fs::path(QUORVEX_SOURCE_DIR) / "samples";

class LoadAfresh : public ::testing::Test {
protected:
    // The listing of "Old.dta" shows the folder the program runs in: the samples.
    void SetUp() override
    {
        fs::create_directories(scratch);
        fs::current_path(samples);
    }
    void TearDown() override
    {
        fs::current_path(startFolder);
        fs::remove_all(scratch);
    }

    // From the PRINT TO menu that ends a calculation: the sideways report, then the
    // project saved, both under the name.
    void typeReportAndSave(ScriptedApp& scripted, const std::string& name)
    {
        scripted.type("DA").type((scratch / name).string()).press(console::keys::enter).type("y");
        scripted.type("S").type((scratch / (name + ".DTA")).string()).press(console::keys::enter);
    }

    const fs::path startFolder = fs::current_path();
    const fs::path scratch = fs::temp_directory_path() / ("quorvex-afresh-" + std::to_string(::getpid()));
};

TEST_F(LoadAfresh, AProjectLoadedAfterALongerOneReportsAsInAFreshProgram)
{
    // The fleet's life (16) is shorter than the apartment block's (20) and its time
    // frame (24) longer: the apartment block's computed rows 17 to 20 would stand
    // after the fleet's life.
    ScriptedApp fresh;
    model::applyDefaults(fresh.app.project);
    fresh.app.session.dataState = 0;
    fresh.app.session.fileName = (samples / "FLEET.DTA").string();
    fresh.type("/C");  // from the data inputs screen to the command bar, then Calc
    typeReportAndSave(fresh, "FRESH");
    EXPECT_FALSE(fresh.run(screens::Route::loadProject)) << fresh.text();

    ScriptedApp after;
    model::applyDefaults(after.app.project);
    after.app.session.dataState = 0;
    after.app.session.fileName = (samples / "APARTMNT.DTA").string();
    after.type("/C/");  // calculated, then back to the command bar
    after.type("On").type("FLEET.DTA").press(console::keys::enter).type("/C");
    typeReportAndSave(after, "AFTER");
    EXPECT_FALSE(after.run(screens::Route::loadProject)) << after.text();

    const std::string freshReport = testing::fileContents(scratch / "FRESH.PRN");
    ASSERT_FALSE(freshReport.empty());
    EXPECT_TRUE(testing::fileContents(scratch / "AFTER.PRN") == freshReport)
        << "the report differs from a fresh program's";
    const std::string freshFile = testing::fileContents(scratch / "FRESH.DTA");
    ASSERT_FALSE(freshFile.empty());
    EXPECT_EQ(testing::fileContents(scratch / "AFTER.DTA"), freshFile);
}

}  // namespace
}  // namespace quorvex::screens::project_files
