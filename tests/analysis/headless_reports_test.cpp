// The headless path (a file loaded by its host path, calculated as Calc does, its report
// written as text) gives byte for byte the reports the program writes through its
// screens: the golden files of tests/golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "analysis/calculation_run.h"
#include "analysis/loaded_project.h"
#include "analysis/report_text.h"
#include "model/run_time_error.h"
#include "support/file_contents.h"

namespace quorvex::analysis {
namespace {

namespace fs = std::filesystem;

const fs::path sourceDirectory = QUORVEX_SOURCE_DIR;

TEST(HeadlessReports, EverySampleGivesTheGoldenReportsOfTheScreens)
{
    std::vector<fs::path> samples;
    // The directory iterator gives entries in no set order, so the paths are sorted below and
    // failures come out in the same order on each run.
    for (const auto& entry : fs::directory_iterator(sourceDirectory / "samples"))
        if (entry.path().extension() == ".DTA") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    // Guards the loops below, which would pass without a single check if no sample were found. A
    // new sample needs this count raised and three golden files of its own.
    ASSERT_EQ(samples.size(), 5u);
    const struct {
        report::ReportForm form;
        const char* ending;
    } forms[] = {{report::ReportForm::pagewise, "pagewise"},
                 {report::ReportForm::sideways, "sideways"},
                 {report::ReportForm::commaDelimited, "comma"}};
    for (const fs::path& sample : samples) {
        for (const auto& form : forms) {
            // Loads and calculates anew for each form, because reportText is handed a project it
            // could change.
            engine::Result result = calculate(loadProject(sample));
            ASSERT_EQ(result.outcome, engine::CalculationOutcome::finished) << sample;
            model::Project& project = result.calculated;
            // FLEET.DTA in the pagewise form is compared with tests/golden/FLEET.pagewise.PRN.
            const fs::path golden =
                sourceDirectory / "tests" / "golden" / (sample.stem().string() + "." + form.ending + ".PRN");
            // Compares inside EXPECT_TRUE so that a failure prints the golden file's path and not
            // two whole reports.
            EXPECT_TRUE(reportText(project, form.form) == testing::fileContents(golden)) << golden;
        }
    }
}

TEST(HeadlessReports, AFileThatCannotBeReadIsRefusedWithItsNumber)
{
    try {
        loadProject(sourceDirectory / "samples" / "NO SUCH FILE.DTA");
        // Reached when loadProject returns normally; without it a load that throws nothing would
        // pass.
        FAIL() << "a missing file loaded";
    } catch (const model::RunTimeError& error) {
        EXPECT_EQ(error.number(), model::errorNumber::fileNotFound);
    }
    try {
        // The path exists here but is a folder, which has to give a different number from a
        // missing file.
        loadProject(sourceDirectory / "samples");
        FAIL() << "a folder loaded";
    } catch (const model::RunTimeError& error) {
        EXPECT_EQ(error.number(), model::errorNumber::badFileName);
    }
}

}  // namespace
}  // namespace quorvex::analysis
