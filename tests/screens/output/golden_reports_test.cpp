// The report files of the sample projects as the program writes them: each sample is
// loaded, calculated and written as a pagewise, a sideways and a comma-delimited file
// through the screens, and compared byte for byte with its golden file in
// tests/golden. A change to a golden file must be deliberate: run the tests with
// QUORVEX_UPDATE_GOLDEN=1 to write them anew, then review the difference.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/keys.h"
#include "support/file_contents.h"
#include "support/scripted_app.h"

namespace quorvex::screens::output {
namespace {

namespace fs = std::filesystem;
using quorvex::testing::ScriptedApp;

const fs::path sourceDirectory = QUORVEX_SOURCE_DIR;

std::vector<fs::path> sampleFiles()
{
    std::vector<fs::path> samples;
    for (const auto& entry : fs::directory_iterator(sourceDirectory / "samples"))
        if (entry.path().extension() == ".DTA") samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    return samples;
}

// Start-up's defaults, then the load of the sample, "/" on the data inputs screen,
// "Calc" at the command bar, and the disk report of the form at the PRINT TO menu that
// ends the calculation.
std::string writtenReport(const fs::path& sample, const char* formKey, const fs::path& output)
{
    ScriptedApp scripted;
    model::applyDefaults(scripted.app.project);
    scripted.app.session.dataState = 0;
    scripted.app.session.fileName = sample.string();
    scripted.type("/C").type("D").type(formKey).type((output.parent_path() / output.stem()).string());
    scripted.press(console::keys::enter).type("y");
    EXPECT_FALSE(scripted.run(screens::Route::loadProject));
    EXPECT_EQ(scripted.cells(10, 6, 26), " F I N I S H E D  *  *  * ") << sample << "\n" << scripted.text();
    return testing::fileContents(output);
}

TEST(GoldenReports, SampleProjectsWriteTheirGoldenFiles)
{
    const bool update = std::getenv("QUORVEX_UPDATE_GOLDEN") != nullptr;
    const fs::path scratch = fs::temp_directory_path() / ("quorvex-golden-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const struct {
        const char* key;
        const char* ending;
    } forms[] = {{"P", "pagewise"}, {"A", "sideways"}, {"C", "comma"}};
    const std::vector<fs::path> samples = sampleFiles();
    ASSERT_FALSE(samples.empty());
    for (const fs::path& sample : samples) {
        for (const auto& form : forms) {
            const std::string written = writtenReport(sample, form.key, scratch / (sample.stem().string() + ".PRN"));
            const fs::path golden =
                sourceDirectory / "tests" / "golden" / (sample.stem().string() + "." + form.ending + ".PRN");
            if (update) std::ofstream(golden, std::ios::binary) << written;
            EXPECT_FALSE(written.empty()) << golden;
            EXPECT_TRUE(written == testing::fileContents(golden)) << golden << " differs from the report written now";
        }
    }
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace quorvex::screens::output
