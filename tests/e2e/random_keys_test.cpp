// Random keys on every screen: whatever a user presses, the program neither crashes nor
// hangs, and nothing escapes the screen loop. Runs with the sample projects in a
// folder of its own and no print spooler on the PATH, so that it writes and prints
// nothing outside that folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "console/keys.h"
#include "support/scripted_app.h"

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;

class RandomKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(scratch);
        for (const auto& sample : fs::directory_iterator(fs::path(QUORVEX_SOURCE_DIR) / "samples"))
            fs::copy_file(sample.path(), scratch / sample.path().filename());
        fs::current_path(scratch);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", scratch.c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        fs::current_path(startFolder);
        fs::remove_all(scratch);
    }

    const fs::path startFolder = fs::current_path();
    const fs::path scratch = fs::temp_directory_path() / ("quorvex-random-keys-" + std::to_string(::getpid()));
    std::string savedPath;
};

// What a user might do next: press one key (a command letter, an answer, an arrow, Esc)
// or type a line and end it with Enter (a number, a list, a mode, a name, or nonsense).
std::vector<std::string> randomActions(unsigned seed, int count)
{
    static const std::vector<std::string> keys = {"N",
                                                  "O",
                                                  "S",
                                                  "D",
                                                  "L",
                                                  "E",
                                                  "C",
                                                  "P",
                                                  "Q",
                                                  "c",
                                                  "d",
                                                  "p",
                                                  "s",
                                                  "a",
                                                  "y",
                                                  "n",
                                                  "r",
                                                  "x",
                                                  "g",
                                                  "f",
                                                  "Y",
                                                  "R",
                                                  "A",
                                                  "F",
                                                  "G",
                                                  "1",
                                                  "5",
                                                  "9",
                                                  "0",
                                                  "/",
                                                  "\r",
                                                  "\x1B",
                                                  "\b",
                                                  console::keys::up,
                                                  console::keys::down,
                                                  console::keys::left,
                                                  console::keys::right};
    static const std::vector<std::string> lines = {
        "",          "0",
        "1",         "3",
        "8",         "10",
        "25",        "26",
        "200",       "201",
        "-5",        "3.5",
        "0.4",       "1E30",
        "-1E30",     "12,500",
        "0,0",       "3,-2",
        "250,1E30",  ",",
        "/",         "RR",
        "LC",        "PV",
        "rr",        "Y",
        "N",         "S",
        "F",         "NEW.DTA",
        "FLEET.DTA", "APARTMNT.DTA",
        "*.*",       "B:\\X\\*.DTA",
        "\"A, B\"",  "TITLE, WITH COMMA",
        "7abc",      "@",
    };
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<std::size_t> pickKey(0, keys.size() - 1);
    std::uniform_int_distribution<std::size_t> pickLine(0, lines.size() - 1);
    std::vector<std::string> chosen;
    for (int i = 0; i < count; ++i)
        chosen.push_back(coin(random) ? keys[pickKey(random)] : lines[pickLine(random)] + "\r");
    return chosen;
}

// QUORVEX_RANDOM_SEED moves the seeds, to search further by hand.
unsigned firstSeed()
{
    const char* seed = std::getenv("QUORVEX_RANDOM_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 1;
}

TEST_F(RandomKeys, NoSequenceOfKeysCrashesOrHangsTheProgram)
{
    const char* samples[] = {"APARTMNT.DTA", "FLEET.DTA", "PRINTSHP.DTA", "PUMPSTN.DTA", "WAREHSE.DTA"};
    for (unsigned seed = firstSeed(); seed < firstSeed() + 10; ++seed) {
        ScriptedApp scripted;
        model::applyDefaults(scripted.app.project);
        scripted.app.project.dataState = 0;
        scripted.app.project.fileName = samples[seed % 5];
        for (const std::string& action : randomActions(seed, 3000)) {
            if (action.size() == 2 && action[0] == '\0')
                scripted.terminal.press(action);  // an arrow
            else
                scripted.terminal.type(action);
        }
        screens::Route first = screens::Route::loadProject;
        // A Quit that ends the program starts it again until the keys run out.
        while (scripted.run(first) && scripted.terminal.keysLeft() > 0) first = screens::Route::startUp;
        EXPECT_EQ(scripted.terminal.keysLeft(), 0u) << "seed " << seed << "\n" << scripted.text();
    }
}

}  // namespace
}  // namespace quorvex::testing
