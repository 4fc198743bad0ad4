/*
 * Checks the text form of a project in both directions: exact lines when written, and fields,
 * derived values or an error number when read. Most tests start from a written sample, split it
 * into lines with linesOf, change or cut some of them and read the result through readFrom or
 * errorNumberOf. Line positions follow from the layout: 18 lines at the head, then five for each
 * period of the project's life.
 */
#include "files/project_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "files/file_errors.h"
#include "model/run_time_error.h"
#include "support/sample_project.h"

namespace quorvex::files {
namespace {

using testing::sampleProject;
using testing::written;

// The project passed in stands for what is in memory before the load, so a test can see which
// fields a file leaves alone. It is taken by value, and the caller's copy stays as it was.
model::Project readFrom(const std::string& bytes, model::Project project = {})
{
    std::istringstream input(bytes);
    readProjectFile(input, project);
    return project;
}

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only CR LF counts as a line end here. Text after the last one is not returned as a line but
    // leaves start short of the size, which the check after the loop reports.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return lines;
}

// Returns 0 when the file is read without an error, so 0 in a test means accepted. An exception of
// another type is not caught and fails the test.
int errorNumberOf(const std::string& bytes)
{
    try {
        readFrom(bytes);
    } catch (const model::RunTimeError& error) {
        return error.number();
    }
    return 0;
}

TEST(ProjectFile, WritesTheCurrentLayoutLineByLine)
{
    model::Project project;
    model::applyDefaults(project);
    project.projectTitle = "PLANT";
    project.analysisPeriods = 3;
    project.projectLife = 3;
    project.modeRateOfReturn = 1;
    project.landCost = 5000;
    project.taxRate = 0.12f;
    project.taxDebits[1] = 1500;
    project.taxCredits[2] = -25.5f;
    project.units[3] = 1e7f;
    const auto lines = linesOf(written(project));
    // 18 + 3 * 5 = 33. Period p starts at index 18 + 5 * (p - 1), counted from 0.
    ASSERT_EQ(lines.size(), 33u) << "18 lines and five for each of three periods";
    EXPECT_EQ(lines[0], "Version 3.0");
    EXPECT_EQ(lines[1], "PLANT, 3, 3");
    EXPECT_EQ(lines[2], " 1, 0, 0, 5000,") << "ends in the comma before the empty mark";
    EXPECT_EQ(lines[3], " 0, .12, 0, 0, 0");
    EXPECT_EQ(lines[8], "OTHER INCOME,");
    EXPECT_EQ(lines[15], " YEAR,") << "texts are written as they stand";
    EXPECT_EQ(lines[17], "TAXABLE EARNINGS,");
    EXPECT_EQ(lines[18], " 0, 0");
    // Index 22 is the fifth line of period 1, and 27 that of period 2. These tax lines have a
    // blank after each number, unlike the other number lines, and a minus sign takes the place of
    // the leading blank.
    EXPECT_EQ(lines[22], " 1500 , 0 ");
    EXPECT_EQ(lines[27], " 0 ,-25.5 ");
    // Index 30 is 18 + 2 * 5 + 2, the third line of period 3, where the units come first.
    EXPECT_EQ(lines[30], " 1E+07, 0");
}

TEST(ProjectFile, WritingWhatWasReadGivesTheSameBytes)
{
    const std::string file = written(sampleProject());
    const model::Project loaded = readFrom(file);
    // Comparing the bytes covers every field the file holds, including those not named below. The
    // single checks catch a reader and a writer that agree with each other on a wrong place.
    EXPECT_EQ(written(loaded), file);
    EXPECT_EQ(loaded.projectTitle, "MILL, NORTH SITE");
    EXPECT_EQ(loaded.lineLabels[5], "ADMIN, GENERAL");
    EXPECT_EQ(loaded.initialEquity, 250000);
    EXPECT_EQ(loaded.revenuePerUnit[12], sampleProject().revenuePerUnit[12]);
    EXPECT_EQ(loaded.taxCredits[1], 7500);
    // Derived as after every load.
    EXPECT_EQ(loaded.beginningInvestment, 1250000);
    EXPECT_EQ(loaded.savedBorrowingRate, loaded.borrowingRate);
    EXPECT_EQ(loaded.shownReinvestmentRate, loaded.reinvestmentRate);
}

TEST(ProjectFile, TextsWithACommaAreQuotedAndOthersAreNot)
{
    const auto lines = linesOf(written(sampleProject()));
    EXPECT_EQ(lines[1], "\"MILL, NORTH SITE\", 12, 12");
    EXPECT_EQ(lines[12], "\"ADMIN, GENERAL\",");
    EXPECT_EQ(lines[8], "RENTS,");
}

TEST(ProjectFile, ReadsTheOlderLayoutAndKeepsWhatItDoesNotHold)
{
    // This layout has no version line, nine labels instead of ten and four lines a period instead
    // of five. The first line gives 4 periods and a life of 3, so three groups follow.
    const std::string older =
        "OLD MILL, 4, 3\r\n"
        " 1, 0, 0, 2000,P\r\n"
        " .1, .4, .05, .08, 12.5\r\n"
        " 100, 3, 900, .06\r\n"
        " .04, .09, 450, 0\r\n"
        " 0, 0, 0, 0, 300\r\n"
        " 0, 1.05, 0, 0, 5000\r\n"
        "L1,\r\nL2,\r\nL3,\r\nL4,\r\nL5,\r\nL6,\r\nL7,\r\nMONTH,\r\nMINE,\r\n"
        " 0, 450\r\n 12.5, 3, 0\r\n 100, 900\r\n 300, 0\r\n"
        " 0, 450\r\n 13, 3.1, 10\r\n 105, 945\r\n 315, 0\r\n"
        " 0, 450\r\n 13.5, 3.2, 0\r\n 110, 990\r\n 330, 0\r\n";
    // The tenth label and the tax amounts have no place in the older layout. Both are set
    // beforehand to show that loading keeps them instead of clearing them.
    model::Project memory;
    memory.lineLabels[10] = "EARNINGS BEFORE TAX";
    memory.taxDebits[2] = 77;
    const model::Project loaded = readFrom(older, memory);
    EXPECT_EQ(loaded.projectTitle, "OLD MILL");
    EXPECT_EQ(loaded.analysisPeriods, 4);
    EXPECT_EQ(loaded.otherIncomeMark, "P");
    EXPECT_EQ(loaded.firstAdminPerPeriod, 300);
    EXPECT_EQ(loaded.depreciableAssets, 5000);
    EXPECT_EQ(loaded.lineLabels[8], "MONTH");
    EXPECT_EQ(loaded.lineLabels[9], "MINE");
    EXPECT_EQ(loaded.lineLabels[10], "EARNINGS BEFORE TAX");
    EXPECT_EQ(loaded.taxDebits[2], 77);
    EXPECT_EQ(loaded.otherIncome[2], 10);
    EXPECT_EQ(loaded.adminGenCost[3], 330);
    // The land cost of 2000 and the depreciable assets of 5000 add up to 7000.
    EXPECT_EQ(loaded.beginningInvestment, 7000);
    // A project loaded from the older layout is saved in the current one.
    EXPECT_EQ(linesOf(written(loaded))[0], "Version 3.0");
}

TEST(ProjectFile, LifeLongerThanTheTimeFrameIsReducedAndOnlyThoseGroupsAreRead)
{
    model::Project project = sampleProject();
    project.analysisPeriods = 5;
    project.projectLife = 8;
    std::string file = written(project);
    // Keep the groups of five periods only: anything after them would be read as data.
    const auto lines = linesOf(file);
    std::string shortened;
    // 18 + 5 * 5 = 43 lines are kept. If the life of 8 were not cut to 5 before the groups are
    // read, the reader would look for a sixth group and run past the end.
    for (std::size_t i = 0; i < 18 + 5 * 5; ++i) shortened += lines[i] + "\r\n";
    const model::Project loaded = readFrom(shortened);
    EXPECT_EQ(loaded.projectLife, 5);
    EXPECT_EQ(loaded.units[5], project.units[5]);
    // The load began with a fresh project, so 0 means that nothing was stored for period 6.
    EXPECT_EQ(loaded.units[6], 0);

    // However long the life, the time frame bounds it before any group is read.
    auto longLife = lines;
    // A life of this size must be reduced before it serves as a loop bound or an index. The number
    // is also accepted in exponent form where a count belongs.
    longLife[1] = "T, 5, 1E+09";
    std::string huge;
    for (std::size_t i = 0; i < 18 + 5 * 5; ++i) huge += longLife[i] + "\r\n";
    EXPECT_EQ(readFrom(huge).projectLife, 5);
}

TEST(ProjectFile, FieldRules)
{
    // Blanks before fields, an empty number read as 0, a quoted title, the fifth group
    // line in its printNumber form, line ends of LF or CR alone.
    const std::string file =
        "Version 3.0\r\n"
        "  \"A, B\"  ,  3 ,3\n"
        " 1,,0,\t5000 ,\r"
        " 0, .12, 0, 0, 0\r\n 0, 0, 0, 0\r\n 0, 0, 0, 0\r\n 0, 0, 0, 0, 0\r\n 0, 0, 0, 0, 0\r\n"
        "A ,\r\nB,\r\nC,\r\nD,\r\nE,\r\nF,\r\nG,\r\n YEAR,\r\nI,\r\nJ,\r\n"
        " 0, 0\r\n 0, 0, 0\r\n 0, 0\r\n 0, 0\r\n 1500 , 0 \r\n"
        " 0, 0\r\n 0, 0, 0\r\n 0, 0\r\n 0, 0\r\n-1.5E+07 ,1E-07 \r\n"
        " 0, 0\r\n 0, 0, 0\r\n 0, 0\r\n 0, 0\r\n 0 , 0 ";
    // The last line of the text has no line end and is still read. Line ends of different kinds
    // are mixed within one file, so the reader cannot settle on one kind from the first line.
    const model::Project loaded = readFrom(file);
    EXPECT_EQ(loaded.projectTitle, "A, B");
    EXPECT_EQ(loaded.landCost, 5000);
    // The comma that ends the third line is followed by nothing, which gives an empty mark and not
    // an error.
    EXPECT_EQ(loaded.otherIncomeMark, "");
    EXPECT_EQ(loaded.lineLabels[1], "A") << "trailing blanks are dropped";
    EXPECT_EQ(loaded.lineLabels[8], "YEAR") << "leading blanks are skipped";
    EXPECT_EQ(loaded.taxDebits[1], 1500);
    EXPECT_EQ(loaded.taxCredits[1], 0);
    EXPECT_EQ(loaded.taxDebits[2], -1.5e7f);
    EXPECT_EQ(loaded.taxCredits[2], 1e-7f);
}

TEST(ProjectFile, AFileThatEndsEarlyIsRefusedWhereverItEnds)
{
    const std::string file = written(sampleProject());
    const auto lines = linesOf(file);
    std::string prefix;
    // The check comes before the line is added, so the lengths tried run from no lines at all to
    // all but the last. Only the complete file, checked after the loop, may give 0.
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        EXPECT_EQ(errorNumberOf(prefix), model::errorNumber::inputPastEnd) << kept << " lines";
        prefix += lines[kept] + "\r\n";
    }
    EXPECT_EQ(errorNumberOf(prefix), 0);
}

TEST(ProjectFile, RefusesWhatNoProjectFileHolds)
{
    const std::string good = written(sampleProject());
    // Each call starts again from the good file and changes one line, so a refusal can come only
    // from that line. The index counts from 0: 1 is the title line, 8 the first label and 20 the
    // third line of period 1.
    const auto replaceLine = [&](std::size_t index, const std::string& text) {
        auto lines = linesOf(good);
        lines[index] = text;
        std::string file;
        for (const auto& line : lines) file += line + "\r\n";
        return file;
    };
    // The time frame must lie from 3 to 200 and the life must be at least 1. Texts that contain a
    // zero byte are given their length, 7 or 10, because a plain C string would end at that byte.
    // 1E+39 is a valid number but exceeds the largest float, about 3.4E+38, so it counts as an
    // overflow and not as a type mismatch.
    const struct {
        const char* what;
        std::string file;
        int number;
    } cases[] = {
        {"time frame below 3", replaceLine(1, "T, 2, 2"), fileError::subscriptOutOfRange},
        {"time frame above 200", replaceLine(1, "T, 201, 12"), fileError::subscriptOutOfRange},
        {"life of 0", replaceLine(1, "T, 12, 0"), fileError::subscriptOutOfRange},
        {"negative time frame", replaceLine(1, "T,-50, 12"), fileError::subscriptOutOfRange},
        {"letters for a number", replaceLine(3, " .1, x, 0, 0, 0"), fileError::typeMismatch},
        {"digits then letters", replaceLine(20, " 12abc, 0, 0"), fileError::typeMismatch},
        {"two numbers in one field", replaceLine(20, " 1 2, 0, 0"), fileError::typeMismatch},
        {"text after a quoted title", replaceLine(1, "\"T\" X, 12, 12"), fileError::typeMismatch},
        {"a number beyond single precision", replaceLine(4, " 1E+39, 0, 0, 0"), model::errorNumber::overflow},
        {"a line too long", replaceLine(8, std::string(2000, 'A') + ","), fileError::lineBufferOverflow},
        {"a control character", replaceLine(8, std::string("RE\0NTS,", 7)), fileError::typeMismatch},
        {"binary bytes",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         fileError::typeMismatch},
        {"an empty file", "", model::errorNumber::inputPastEnd},
    };
    for (const auto& bad : cases) EXPECT_EQ(errorNumberOf(bad.file), bad.number) << bad.what;
}

TEST(ProjectFile, ANumberThatCannotBeStoredStopsTheWriterBeforeItWritesAnything)
{
    model::Project project = sampleProject();
    project.escalationFactor = std::numeric_limits<float>::infinity();
    std::ostringstream output;
    try {
        writeProjectFile(project, output);
        FAIL() << "an infinite value was written";
    } catch (const model::RunTimeError& error) {
        EXPECT_EQ(error.number(), model::errorNumber::overflow);
    }
    // Even the version line must be absent: all the text has to be formed before the first byte
    // goes to the stream, or a bad number would leave half a file.
    EXPECT_EQ(output.str(), "");
}

}  // namespace
}  // namespace quorvex::files
