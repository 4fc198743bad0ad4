// Builds the lines of a report one piece at a time and writes each finished line,
// with its CR LF, to the stream of the printer or the file.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace quorvex::report {

class ReportLines {
public:
    explicit ReportLines(std::ostream& out) : out_(out) {}

    ReportLines& text(std::string_view text);
    ReportLines& blanks(int count);
    // A number in a picture template (formatPicture).
    ReportLines& picture(std::string_view picture, float value);
    ReportLines& picture(std::string_view picture, double value);
    // Pads with blanks up to the column (1-based); when the line has already passed
    // it, the line ends first and the new line is padded.
    ReportLines& toColumn(int column);
    // Ends the line (an empty line when nothing was written since the last end).
    void end();
    void emptyLines(int count);

private:
    std::ostream& out_;
    std::string line_;
};

// A text as one cell of the comma-delimited file: in double quotes (its own quotes
// doubled) when it holds a comma or a quote, so that a spreadsheet keeps it whole.
std::string spreadsheetCell(const std::string& text);

// The piece written the given number of times ("- " 30 times for a rule).
std::string repeated(std::string_view piece, int times);

}  // namespace quorvex::report
