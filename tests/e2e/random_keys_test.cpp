// Random keys on every screen: whatever a user presses, the program neither crashes nor
// hangs, no key takes long to handle (but those that run a calculation, which its
// iteration limit bounds), nothing escapes the screen loop, no file outside the test's
// folder is touched, and at the end the program still reaches the command bar and quits.
// It runs with the sample projects in a folder of its own and no print spooler on the
// PATH, so that it writes and prints nothing outside that folder.
//
// The short mode (10 seeds of 3,000 actions) runs with every test; QUORVEX_SOAK=1 runs
// the long one (28 seeds of 100,000 actions, from every sample and from an empty
// project); QUORVEX_RANDOM_SEED moves the seeds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_loop.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/scripted_terminal.h"
#include "screens/app.h"
#include "support/soak.h"
#include "text/cp437.h"

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string extendedKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// What a user might do next: press one key (a command letter in either case, a digit,
// an answer, an arrow or another extended key, Esc, Backspace) or type a line and end it
// with Enter (a number, at the edges of single precision too, a list, a mode, a name
// with folders, blanks or letters beyond ASCII, a long line, or nonsense).
std::vector<std::string> randomActions(unsigned seed, int count)
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const char* letters : {"NOSDLECPQ", "noselecpq", "yYnNrRxXgGfFaA", "0123456789", "/,\"@ \r\x1B\b"})
            for (const char* letter = letters; *letter != '\0'; ++letter) all.emplace_back(1, *letter);
        for (const int scanCode : {72, 75, 77, 80, 71, 79, 73, 81, 82, 83, 59, 60, 64, 68})
            all.push_back(extendedKey(scanCode));
        return all;
    }();
    static const std::vector<std::string> lines = {
        "",
        "0",
        "1",
        "3",
        "8",
        "10",
        "25",
        "26",
        "200",
        "201",
        "-5",
        "3.5",
        "0.4",
        "1E30",
        "-1E30",
        "3.4E+38",
        "-3.4E+38",
        "1E-45",
        "-0",
        "1E+39",
        "12,500",
        "0,0",
        "3,-2",
        "250,1E30",
        "2,3.4E+38",
        ",",
        "/",
        "RR",
        "LC",
        "PV",
        "rr",
        "Y",
        "N",
        "S",
        "F",
        "NEW.DTA",
        "FLEET.DTA",
        "APARTMNT.DTA",
        "WAREHSE.DTA",
        "*.*",
        "B:\\X\\*.DTA",
        "SUB\\PLAN.DTA",
        "..\\UP.DTA",
        "\\NOWHERE-QVX\\X.DTA",
        "MY PLAN.DTA",
        "PL\x8E"
        "NE.DTA",
        "SUB\\",
        "..",
        "\"A, B\"",
        "TITLE, WITH COMMA",
        "7abc",
        "@",
        std::string(300, 'W'),
        std::string(120, '9'),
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

// The scripted terminal of the soak: the random actions, the time each key took to
// handle, and at the end the keys that lead to the command bar and out of the program.
class SoakTerminal : public console::ScriptedTerminal {
public:
    explicit SoakTerminal(const std::vector<std::string>& actions) : actions_(actions) {}

    void show(const console::Screen& screen) override { shown_ = screen; }
    void checkInterruption() override { calculating_ = true; }
    std::string readKey(bool wait) override
    {
        const auto now = Clock::now();
        if (keysRead_ > 0 && !calculating_ && now - lastKey_ > slowest_) {
            slowest_ = now - lastKey_;
            slowestAfter_ = lastKeys_;
        }
        calculating_ = false;
        ++keysRead_;
        const std::string key = nextKey(wait);
        lastKeys_ +=
            key.size() == 1 && key[0] >= 32 ? key : "<" + std::to_string(static_cast<unsigned char>(key.back())) + ">";
        if (lastKeys_.size() > 200) lastKeys_.erase(0, lastKeys_.size() - 200);
        lastKey_ = Clock::now();
        return key;
    }

    std::chrono::milliseconds slowest() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(slowest_);
    }
    // The keys up to the slowest one, for its failure message.
    const std::string& slowestAfter() const { return slowestAfter_; }
    long keysRead() const { return keysRead_; }
    bool actionsDone() const { return next_ >= actions_.size(); }
    std::string shownText() const
    {
        std::string text;
        for (int row = 1; row <= console::screenRows; ++row) text += text::toUtf8(shown_.rowText(row)) + "\n";
        return text + "the last keys: " + text::toUtf8(lastKeys_) + "\n";
    }

private:
    std::string nextKey(bool wait)
    {
        if (next_ < actions_.size()) {
            const std::string& action = actions_[next_];
            if (action.size() == 2 && action[0] == '\0') {
                ++next_;
                return action;
            }
            const std::string key(1, action[character_]);
            if (++character_ == action.size()) {
                character_ = 0;
                ++next_;
            }
            return key;
        }
        if (!wait) return "";
        return leavingKey();
    }

    // From wherever the actions left the program: keys and typed lines (each typed over a
    // line cleared with Backspace) that end every entry and menu, until the command bar
    // shows; then Quit and a key that ends the program.
    std::string leavingKey()
    {
        // 10 answers a number prompt, "," ends a period list (the list that 10 opens at
        // the line-number prompt too), "/" at a prompt leads to the command bar and N at
        // the listing's question to a prompt.
        static const std::vector<std::string> steps = {"line 10", "line ,",  "line /", "n", "line /",
                                                       "line 10", "line RR", "line /", "/", "\x1B",
                                                       "N",       "F",       "C",      "R", "\r"};
        if (step_ > 3000) throw console::ScriptEnded();
        if (shown_.rowText(24).find("(Q)uit to exit") != std::string::npos) return "x";
        if (shown_.rowText(23).find(" New.dta   Old.dta   Save.dta") != std::string::npos) {
            pending_.clear();
            return "Q";
        }
        if (pending_.empty()) {
            const std::string& step = steps[step_++ % steps.size()];
            pending_ = step.starts_with("line ") ? std::string(260, '\b') + step.substr(5) + "\r" : step;
        }
        const std::string key(1, pending_.front());
        pending_.erase(0, 1);
        return key;
    }

    std::vector<std::string> actions_;
    std::size_t next_ = 0;
    std::size_t character_ = 0;
    console::Screen shown_;
    bool calculating_ = false;
    long keysRead_ = 0;
    std::size_t step_ = 0;
    std::string pending_;
    Clock::time_point lastKey_;
    std::string lastKeys_;
    std::string slowestAfter_;
    Clock::duration slowest_{};
};

// The program on the soak terminal, as ScriptedApp runs it on the scripted one.
struct SoakRun {
    explicit SoakRun(const std::vector<std::string>& actions) : terminal(actions), console(terminal), app(console) {}
    SoakTerminal terminal;
    console::Console console;
    screens::App app;
};

std::string treeOf(const fs::path& folder)
{
    std::ostringstream tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        tree << entry.path().string() << " ";
        if (entry.is_regular_file()) {
            std::ifstream input(entry.path(), std::ios::binary);
            tree << input.rdbuf();
        }
        tree << "\n";
    }
    return tree.str();
}

class RandomKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(work / "SUB");
        fs::create_directories(scratch / "bin");
        for (const auto& sample : fs::directory_iterator(samples))
            fs::copy_file(sample.path(), work / sample.path().filename());
        fs::current_path(work);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (scratch / "bin").c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        fs::current_path(startFolder);
        fs::remove_all(scratch);
    }

    const fs::path startFolder = fs::current_path();
    const fs::path samples = fs::path(QUORVEX_SOURCE_DIR) / "samples";
    const fs::path scratch = fs::temp_directory_path() / ("quorvex-random-keys-" + std::to_string(::getpid()));
    const fs::path work = scratch / "work";
    std::string savedPath;
};

// QUORVEX_RANDOM_SEED moves the seeds, to search further by hand.
unsigned firstSeed()
{
    const char* seed = std::getenv("QUORVEX_RANDOM_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 1;
}

TEST_F(RandomKeys, NoSequenceOfKeysCrashesHangsOrTouchesAnotherFolder)
{
    const std::string samplesBefore = treeOf(samples);
    const unsigned seeds = static_cast<unsigned>(soakCount(10, 28));
    const int actions = soakCount(3000, 100000);
    // A key that is not a calculation's takes at most this long; the short mode runs
    // beside other tests and allows for a busy machine.
    const auto limit = std::chrono::milliseconds(soakMode() ? 100 : 1000);
    const char* starts[] = {"", "APARTMNT.DTA", "FLEET.DTA", "PRINTSHP.DTA", "PUMPSTN.DTA", "WAREHSE.DTA"};
    const auto began = Clock::now();
    long keys = 0;
    std::chrono::milliseconds slowest{};
    for (unsigned seed = firstSeed(); seed < firstSeed() + seeds; ++seed) {
        SoakRun run(randomActions(seed, actions));
        run.app.recoveryFolder = scratch / "recovered";
        model::applyDefaults(run.app.project);
        const char* start = starts[seed % std::size(starts)];
        screens::Route first = screens::Route::startUp;
        if (*start != '\0') {
            run.app.session.dataState = 0;
            run.app.session.fileName = start;
            first = screens::Route::loadProject;
        }
        try {
            // A Quit that ends the program starts it again until the actions run out.
            do {
                EXPECT_EQ(app::runProgram(run.app, first), 0) << "seed " << seed;
                first = screens::Route::startUp;
            } while (!run.terminal.actionsDone());
        } catch (const console::ScriptEnded&) {
            ADD_FAILURE() << "seed " << seed << ": the command bar was not reached after the actions\n"
                          << run.terminal.shownText();
        }
        EXPECT_LE(run.terminal.slowest(), limit)
            << "seed " << seed << ", after the keys " << run.terminal.slowestAfter();
        keys += run.terminal.keysRead();
        slowest = std::max(slowest, run.terminal.slowest());
    }
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began);
    std::printf(
        "random keys: %u seeds of %d actions, %ld keys in %lld s; the slowest key but a calculation's took %lld ms\n",
        seeds, actions, keys, static_cast<long long>(took.count()), static_cast<long long>(slowest.count()));
    EXPECT_EQ(treeOf(samples), samplesBefore) << "the samples are as shipped";
    EXPECT_FALSE(fs::exists("/NOWHERE-QVX"));
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "UP.DTA")) << "names with folders stay in the test's folder";
}

}  // namespace
}  // namespace quorvex::testing
