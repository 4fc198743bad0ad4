// The comma-delimited report file as a spreadsheet program reads it: converted by
// Gnumeric's ssconvert, each period of a row is one cell holding its number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/report_fixture.h"

namespace quorvex::report {
namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

// Splits one line of the CSV that ssconvert writes (cells in double quotes when needed).
Row csvCells(const std::string& line)
{
    // One empty cell stands ready from the start, so even an empty line gives a row whose first
    // cell can be read, as rowStartingWith does.
    Row cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote inside a quoted cell is one literal quote, so "a""b" gives a"b. It has
        // to be tested before the single quote below, which would take it for the end of the cell.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

// The converted row whose first cell starts with the text.
Row rowStartingWith(const std::vector<Row>& rows, const std::string& start)
{
    // Searching backward from position 0 can match only at the start of the cell. With no match
    // the row returned is empty, which the size assertions and at() of the callers turn into a
    // test failure.
    for (const Row& row : rows)
        if (row[0].rfind(start, 0) == 0) return row;
    return {};
}

TEST(CommaDelimitedSpreadsheet, EachPeriodIsOneNumericCell)
{
    if (std::system("command -v ssconvert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ssconvert (gnumeric) is not installed";
    // The process id keeps runs going on at the same time out of each other's directory. What a
    // former process with the same id left there is removed first.
    const fs::path directory = fs::temp_directory_path() / ("quorvex-ssconvert-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    const fs::path report = directory / "RESULTS.PRN";
    const fs::path converted = directory / "results.csv";

    model::Project project = testing::finishedProject(12, 6);
    // The commas in the title and in a label are the hard part: they must not split their cells,
    // or each period after the label would move one column to the right.
    project.projectTitle = "MILL, NORTH SITE";
    project.lineLabels[5] = "ADMIN, GENERAL";
    project.afterTaxNetCashFlow[3] = -12345;
    {
        // The stream lives in its own block so that it is flushed and closed before ssconvert
        // opens the file.
        std::ofstream out(report, std::ios::binary);
        project = preparedForViews(project);
        writeReport(project, ReportForm::commaDelimited, out);
    }
    const std::string command =
        "ssconvert -I Gnumeric_stf:stf_csvtab '" + report.string() + "' '" + converted.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream in(converted);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(csvCells(line));
    // All rows are in memory by now, so the directory can go before the checks, and a failing
    // check leaves nothing behind.
    fs::remove_all(directory);

    EXPECT_EQ(rows.at(0).at(0), "MILL, NORTH SITE") << "the title stays one cell";
    const Row cashFlow = rowStartingWith(rows, "A.T. NET CASH FLOW");
    // One cell for the label and one for each of the 12 periods, so the index of a cell is its
    // period.
    ASSERT_EQ(cashFlow.size(), 13u);
    EXPECT_EQ(cashFlow[3], "-12345") << "period 3 in column 4";
    EXPECT_EQ(cashFlow[12], "5012");
    const Row heads = rowStartingWith(rows, "YEAR-END VALUES");
    ASSERT_EQ(heads.size(), 13u);
    EXPECT_EQ(heads[3], "YEAR   3");
    const Row admin = rowStartingWith(rows, "ADMIN, GENERAL");
    ASSERT_EQ(admin.size(), 13u) << "a label with a comma stays one cell";
    // The life is 6 of the 12 periods: cell 6 holds the last operating figure, and the cells after
    // it are there but empty.
    EXPECT_EQ(admin[6], "106");
    EXPECT_EQ(admin[7], "") << "operating rows end with the life";
    EXPECT_EQ(rowStartingWith(rows, "ACUM NET CASH FLOW K").at(1), "41");
    EXPECT_EQ(rowStartingWith(rows, "DOLLARS/UNIT").at(2), "12.5");
}

}  // namespace
}  // namespace quorvex::report
