/*
 * Compares the screen of a ScriptedApp with a literal, as text row by row or as colours cell by
 * cell. Both comparisons cut the literal with linesOf and collect every mismatch before they
 * answer, so one failure shows all that is wrong. An empty collection means success. Lines missing
 * at the end differ in meaning: screenShows demands blank rows there, while coloursShow checks
 * nothing.
 */
#include "support/screen_expectation.h"

#include <sstream>
#include <vector>

#include "console/screen.h"

namespace quorvex::testing {
namespace {

// The lines of a literal that opens with a line end.
std::vector<std::string> linesOf(std::string_view text)
{
    // Only one line end is dropped; a second one stands for an empty first row.
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // After a final line end start equals the size; the search then finds nothing and the loop
    // ends without adding an empty line. "\nA\nB\n" gives A and B, and so does "\nA\nB".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string withoutTrailingBlanks(std::string row)
{
    // For a row of blanks only, the search returns npos, and npos + 1 wraps to 0, so the whole row
    // is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

}  // namespace

::testing::AssertionResult screenShows(const ScriptedApp& scripted, std::string_view expected)
{
    const std::vector<std::string> lines = linesOf(expected);
    std::ostringstream differences;
    // The loop below stops at the last screen row, so surplus lines have to be reported here to
    // make the test fail.
    if (lines.size() > console::screenRows)
        differences << "the expectation has " << lines.size() << " lines, more than " << console::screenRows << "\n";
    for (int row = 1; row <= console::screenRows; ++row) {
        // Rows count from 1 and lines from 0. The expected row is trimmed like the shown one, so
        // blanks at the end of a literal's line do no harm.
        const std::string want = row <= static_cast<int>(lines.size()) ? withoutTrailingBlanks(lines[row - 1]) : "";
        const std::string have = withoutTrailingBlanks(scripted.row(row));
        if (want != have)
            differences << "row " << row << "\n  expected |" << want << "|\n  shown    |" << have << "|\n";
    }
    if (differences.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen differs:\n"
                                         << differences.str() << "whole screen:\n"
                                         << scripted.text();
}

::testing::AssertionResult coloursShow(const ScriptedApp& scripted, std::string_view map, const ColourLegend& legend)
{
    const std::vector<std::string> lines = linesOf(map);
    std::ostringstream differences;
    for (int row = 1; row <= static_cast<int>(lines.size()) && row <= console::screenRows; ++row) {
        const std::string& line = lines[row - 1];
        // A column is one byte of the map, so the marks have to be ASCII; a character of several
        // bytes would shift the rest of its line.
        for (int column = 1; column <= static_cast<int>(line.size()) && column <= console::screenColumns; ++column) {
            const char mark = line[column - 1];
            if (mark == ' ') continue;
            const auto wanted = legend.find(mark);
            // An unknown mark counts as a difference, so a slip in the map fails the test instead
            // of leaving the cell unchecked.
            if (wanted == legend.end()) {
                differences << "row " << row << ", column " << column << ": '" << mark << "' is not in the legend\n";
                continue;
            }
            const std::string shown = scripted.colours(row, column);
            if (shown != wanted->second)
                differences << "row " << row << ", column " << column << ": expected " << wanted->second << " ('"
                            << mark << "'), shown " << shown << " under \"" << scripted.cells(row, column, 1) << "\"\n";
        }
    }
    if (differences.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the colours differ:\n" << differences.str();
}

}  // namespace quorvex::testing
