// Damaged project files, loaded through the listing as a user would: each either is
// refused with its error number and a message, keeping the project in memory, or loads
// and then calculates (to the end, a refusal or an arithmetic fault), and never
// crashes, hangs or does anything undefined. Each case says which it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "files/file_errors.h"
#include "model/run_time_error.h"
#include "support/engine_fixtures.h"
#include "support/sample_project.h"
#include "support/scripted_app.h"
#include "support/test_file_system.h"

namespace quorvex::screens::project_files {
namespace {

namespace fs = std::filesystem;

// A load refused with its number, or "loaded, then" what the calculation came to.
std::string loadThenCalculate(const testing::TestFileSystem& files)
{
    testing::ScriptedApp scripted;
    // The app wants a pointer it may write through, while this helper takes its files as const;
    // the cast bridges the two.
    scripted.app.fileSystem = const_cast<testing::TestFileSystem*>(&files);
    // Something must be in memory before the load, or a refusal would have nothing to keep.
    scripted.app.project = testing::sampleProject();
    scripted.app.session.dataState = 0;
    // Comparing the saved text covers everything that a project file holds in one step.
    const std::string before = testing::written(scripted.app.project);
    scripted.type("nCASE.DTA\r");
    EXPECT_FALSE(scripted.run(Route::listProjectFiles));
    if (scripted.app.pendingError != 0) {
        EXPECT_EQ(testing::written(scripted.app.project), before) << "a refused load keeps the project";
        EXPECT_FALSE(scripted.app.pendingErrorDetail.empty());
        return "refused " + std::to_string(scripted.app.pendingError);
    }
    EXPECT_NE(scripted.text().find("D A T A   I N P U T S"), std::string::npos) << scripted.text();
    // The calculation works in place, so it gets a copy and the app's project stays as loaded.
    model::Project loaded = scripted.app.project;
    testing::RecordingProgress progress;
    try {
        switch (testing::calculateInPlace(loaded, progress).outcome) {
        case engine::CalculationOutcome::finished: return "loaded, calculated";
        case engine::CalculationOutcome::failed: return "loaded, cannot compute";
        case engine::CalculationOutcome::needsMode: return "loaded, needs a mode";
        }
    } catch (const model::RunTimeError& fault) {
        // An arithmetic fault is an accepted outcome of a damaged file, so it becomes a result and
        // not a test failure.
        return "loaded, fault " + std::to_string(fault.number());
    }
    // Reached only with an outcome that the switch doesn't name. The empty text matches no
    // expected result.
    return "";
}

// Each call gets a new file system, so no case sees the file of another.
std::string fileOf(const std::string& bytes)
{
    testing::TestFileSystem files;
    files.put("CASE.DTA", bytes);
    return loadThenCalculate(files);
}

// Binary mode keeps the CR LF pairs, which linesOf needs to find the lines.
const std::string fleet = [] {
    std::ifstream input(fs::path(QUORVEX_SOURCE_DIR) / "samples" / "FLEET.DTA", std::ios::binary);
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return bytes.str();
}();

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    // Text after the last CR LF is dropped: "A\r\nB" gives just "A".
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// Every line gets an ending, the last one too, so this undoes linesOf only for a file that ends in
// CR LF.
std::string joined(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n")
{
    std::string bytes;
    for (const std::string& line : lines) bytes += line + lineEnd;
    return bytes;
}

TEST(DamagedFiles, EachIsRefusedWithItsNumberOrLoadsAndCalculates)
{
    const std::vector<std::string> lines = linesOf(fleet);
    // The cases below look up offsets in the sample but replace text in the joined lines, so the
    // two must be the same bytes.
    ASSERT_EQ(joined(lines), fleet);
    const struct {
        const char* what;
        // The case with the null byte passes its length, 25, because a string built from the bare
        // literal would stop at the null.
        std::string bytes;
        const char* outcome;
    } cases[] = {
        {"the sample as shipped", fleet, "loaded, calculated"},
        {"an empty file", "", "refused 62"},
        {"CR line ends only", joined(lines, "\r"), "loaded, calculated"},
        {"LF line ends only", joined(lines, "\n"), "loaded, calculated"},
        {"10,000 lines after the last period", fleet + joined(std::vector<std::string>(10000, " 1, 2")),
         "loaded, calculated"},
        {"NaN for the tax rate", joined(lines).replace(fleet.find(".28"), 3, "NaN"), "refused 13"},
        {"INF for the first units", joined(lines).replace(fleet.find(" 3000"), 5, " INF"), "refused 13"},
        {"a null byte in the title", std::string("Version 3.0\r\nX\0, 24, 16\r\n", 25), "refused 13"},
        {"a time frame of 3.4E+38", joined(lines).replace(fleet.find("24"), 2, "3.4E+38"), "refused 9"},
        {"a time frame beyond single precision", joined(lines).replace(fleet.find("24"), 2, "1E+39"), "refused 6"},
    };
    for (const auto& c : cases) EXPECT_EQ(fileOf(c.bytes), c.outcome) << c.what;
}

TEST(DamagedFiles, AFileCutAtAnyLineEndsTooEarly)
{
    const std::vector<std::string> lines = linesOf(fleet);
    // Starts with no lines at all and stops one short of the whole file, which loads.
    for (std::size_t kept = 0; kept < lines.size(); ++kept)
        EXPECT_EQ(fileOf(joined({lines.begin(), lines.begin() + static_cast<long>(kept)})), "refused 62")
            << kept << " lines";
}

TEST(DamagedFiles, GarbageAndALineOf100MegabytesAreRefused)
{
    // The fixed seed repeats the same garbage on each run with the same library, so a failure can
    // be reproduced.
    std::mt19937 random(14);
    std::uniform_int_distribution<int> byte(0, 255), length(1, 4096);
    std::map<std::string, int> outcomes;
    for (int garbage = 0; garbage < 40; ++garbage) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        const std::string outcome = fileOf(bytes);
        // Which number comes out depends on the bytes, so only the refusal is checked and the
        // numbers are counted for the log.
        EXPECT_TRUE(outcome.starts_with("refused ")) << outcome;
        ++outcomes[outcome];
    }
    for (const auto& [outcome, count] : outcomes) std::printf("binary garbage: %d %s\n", count, outcome.c_str());

    testing::TestFileSystem files;
    {
        // The line is written in pieces of 1 MiB, 104,857,600 bytes in all, so that the test never
        // holds it in memory as one string. The block closes the stream, and so flushes it, before
        // the load.
        std::ofstream line(files.folder() / "CASE.DTA", std::ios::binary);
        line << "Version 3.0\r\n";
        const std::string megabyte(1 << 20, 'A');
        for (int written = 0; written < 100; ++written) line << megabyte;
        line << "\r\n";
    }
    EXPECT_EQ(loadThenCalculate(files), "refused " + std::to_string(files::fileError::lineBufferOverflow));
}

TEST(DamagedFiles, NumbersAtAndBeyondTheEdgesOfSinglePrecisionInEveryField)
{
    const std::vector<std::string> lines = linesOf(fleet);
    // The number fields: lines 2 to 8 (the title and the mark are texts) and the first
    // period group, lines 19 to 23.
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    for (std::size_t line = 1; line < 23; ++line) {
        if (line >= 8 && line < 18) continue;
        std::size_t count = 1;
        for (const char c : lines[line]) count += c == ',';
        for (std::size_t field = 0; field < count; ++field) {
            const bool text = (line == 1 && field == 0) || (line == 2 && field == 4);
            if (!text) fields.emplace_back(line, field);
        }
    }
    // Fails when the sample's layout changes, since the line numbers above would then pick the
    // wrong fields.
    ASSERT_EQ(fields.size(), 40u);
    std::map<std::string, int> outcomes;
    for (const auto& [line, field] : fields)
        for (const char* value : {" 3.4E+38", "-3.4E+38", " 1E-45", "-0", " 3.5E+38", "-1E+39"}) {
            std::vector<std::string> changed = lines;
            std::vector<std::string> parts;
            std::stringstream split(changed[line]);
            for (std::string part; std::getline(split, part, ',');) parts.push_back(part);
            // getline yields no part after a trailing comma: "1,2," gives two parts although three
            // fields were counted. Growing the list keeps the index below in range.
            parts.resize(std::max(parts.size(), field + 1));
            parts[field] = value;
            changed[line].clear();
            // Puts the commas back between the parts, so " 1, 2" with its second field replaced by
            // "-0" becomes " 1,-0".
            for (std::size_t p = 0; p < parts.size(); ++p) changed[line] += (p ? "," : "") + parts[p];
            const std::string outcome = fileOf(joined(changed));
            // The largest single is about 3.4028E+38, so 3.4E+38 still fits while these two don't.
            // 1E-45 is no overflow: it rounds to the smallest single above zero.
            const bool beyond = std::string(value) == " 3.5E+38" || std::string(value) == "-1E+39";
            if (beyond) {
                EXPECT_EQ(outcome, "refused 6") << "line " << line + 1 << " field " << field + 1;
            }
            // A value within range may be refused or may load, depending on the field, so any
            // named outcome will do.
            EXPECT_FALSE(outcome.empty());
            ++outcomes[outcome];
        }
    for (const auto& [outcome, count] : outcomes)
        std::printf("edges of single precision: %d %s\n", count, outcome.c_str());
}

}  // namespace
}  // namespace quorvex::screens::project_files
