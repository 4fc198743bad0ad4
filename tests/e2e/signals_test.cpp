// SIGHUP, SIGTERM and SIGINT at every stage of the built program in a real terminal:
// at the command bar, during a calculation, during a save and during a printed report.
// Each time the terminal is restored, the exit status is 128 + the signal, no half file
// is left, and the unsaved project is in the recovery folder.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "model/run_time_error.h"
#include "support/tmux_pane.h"

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;

enum class Stage { commandBar, calculation, save, report };

struct SignalCase {
    int signal;
    Stage stage;
};

void PrintTo(const SignalCase& signalCase, std::ostream* output)
{
    *output << "signal " << signalCase.signal << " at stage " << static_cast<int>(signalCase.stage);
}

std::string nameOf(const ::testing::TestParamInfo<SignalCase>& info)
{
    const char* signals[] = {"", "SIGHUP", "SIGINT", "", "", "", "", "", "", "", "", "", "", "", "", "SIGTERM"};
    const char* stages[] = {"AtTheCommandBar", "DuringACalculation", "DuringASave", "DuringAReport"};
    return std::string(signals[info.param.signal]) + stages[static_cast<int>(info.param.stage)];
}

// A project file read back whole, or nothing for a half file.
std::optional<model::Project> readWhole(const fs::path& file)
{
    std::ifstream input(file, std::ios::binary);
    model::Project project;
    try {
        files::readProjectFile(input, project);
    } catch (const model::RunTimeError&) {
        return std::nullopt;
    }
    return project;
}

class Signals : public ::testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override
    {
        if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
        fs::copy_file(fs::path(QUORVEX_SOURCE_DIR) / "samples" / "WAREHSE.DTA", terminal.workFolder() / "WAREHSE.DTA");
        // A printer that keeps what it is given, named by PRINTER, on a spooler that has it.
        fs::create_directories(terminal.workFolder() / "bin");
        std::ofstream(terminal.workFolder() / "bin" / "lp") << "#!/bin/sh\ncat > \"$PWD/printed\"\n";
        std::ofstream(terminal.workFolder() / "bin" / "lpstat") << "#!/bin/sh\necho \"device for test: file:\"\n";
        for (const char* program : {"lp", "lpstat"})
            fs::permissions(terminal.workFolder() / "bin" / program, fs::perms::owner_all);
        terminal.run("PATH=\"$PWD/bin:$PATH\" PRINTER=test $PROGRAM 2> errors");
    }

    void keys(std::initializer_list<const char*> sent, const char* shown)
    {
        for (const char* key : sent) terminal.send(key);
        ASSERT_TRUE(terminal.waitFor(shown)) << shown << "\n" << terminal.pane();
    }

    TmuxPane terminal;
};

TEST_P(Signals, EndTheProgramKeepingTheTerminalTheFilesAndTheProject)
{
    const SignalCase param = GetParam();
    ASSERT_TRUE(terminal.waitFor("Q U O R V E X")) << terminal.pane();
    keys({"c"}, "(G)lossary");
    keys({"c"}, "New.dta   Old.dta");
    keys({"o"}, "(Y/N)?");
    keys({"n"}, "SELECTION?");
    keys({"WAREHSE.DTA Enter"}, "D A T A   I N P U T S");
    // Item 14: a tax rate of 35 %, which no file holds yet.
    keys({"Enter"}, "LINE NUMBER");
    keys({"14 Enter"}, "EFFECTIVE TAX RATE");
    keys({"35 Enter"}, ".3500");
    keys({"/ Enter"}, "Calc   Prn");
    switch (param.stage) {
    case Stage::commandBar: break;
    case Stage::calculation:
        // A billion iterations with no error limits over 30 periods: a long search.
        keys({"e"}, "C O N T R O L S");
        keys({"3", "1E+09 Enter", "1", "0 Enter", "2", "0 Enter", "7", "30 Enter", "/"}, "Calc   Prn");
        keys({"c"}, "$~~~~");
        break;
    case Stage::save:
        keys({"s"}, "DATA I.D.?");
        terminal.send("MINE.DTA Enter");
        break;
    case Stage::report:
        keys({"p"}, "PRINT TO");
        keys({"p"}, "IS PRINTER READY");
        keys({"y"}, "P R E S S   R E T U R N");
        break;
    }
    terminal.signal(param.signal);
    EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(3)), std::to_string(128 + param.signal)) << terminal.pane();
    EXPECT_TRUE(terminalRestored(terminal.modes())) << terminal.modes();

    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(terminal.workFolder()))
        if (entry.path().filename().string().starts_with(".")) leftovers.push_back(entry.path());
    EXPECT_TRUE(leftovers.empty()) << "no temporary file: " << (leftovers.empty() ? "" : leftovers[0].string());
    if (param.stage == Stage::report) {
        std::ifstream printed(terminal.workFolder() / "printed");
        EXPECT_EQ(printed.peek(), std::ifstream::traits_type::eof()) << "nothing of a half report was printed";
    }

    // The project with its 35 % is in the recovery folder, or, when the save had ended,
    // whole in the file saved.
    const fs::path saved = terminal.workFolder() / "MINE.DTA";
    std::vector<fs::path> recovered;
    if (fs::exists(terminal.recoveryFolder()))
        for (const auto& entry : fs::directory_iterator(terminal.recoveryFolder())) recovered.push_back(entry.path());
    ASSERT_EQ(recovered.size() + fs::exists(saved), 1u);
    const auto kept = readWhole(recovered.empty() ? saved : recovered[0]);
    ASSERT_TRUE(kept.has_value()) << "a half file";
    EXPECT_EQ(kept->projectTitle, "LEASED WAREHOUSE");
    EXPECT_EQ(kept->taxRate, 0.35f);
    if (param.stage == Stage::calculation) {
        EXPECT_EQ(kept->analysisPeriods, 30) << "as before the calculation";
    }
}

std::vector<SignalCase> everySignalAtEveryStage()
{
    std::vector<SignalCase> cases;
    for (const int signal : {SIGHUP, SIGTERM, SIGINT})
        for (const Stage stage : {Stage::commandBar, Stage::calculation, Stage::save, Stage::report})
            cases.push_back({signal, stage});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Signals, ::testing::ValuesIn(everySignalAtEveryStage()), nameOf);

}  // namespace
}  // namespace quorvex::testing
