/*
 * Collects pieces in a line buffer that reaches the stream only through end(), so text after the
 * last end() is never written. The piece methods return the object, which lets callers chain them.
 */
#include "report/report_lines.h"

#include "text/picture_format.h"

namespace quorvex::report {

ReportLines& ReportLines::text(std::string_view text)
{
    line_ += text;
    return *this;
}

ReportLines& ReportLines::blanks(int count)
{
    line_.append(static_cast<std::size_t>(count), ' ');
    return *this;
}

ReportLines& ReportLines::picture(std::string_view picture, float value)
{
    return text(text::formatPicture(picture, value));
}

ReportLines& ReportLines::picture(std::string_view picture, double value)
{
    return text(text::formatPicture(picture, value));
}

ReportLines& ReportLines::toColumn(int column)
{
    const std::size_t width = static_cast<std::size_t>(column - 1);
    // A line that just fills the width stays: for column 39, 38 characters get no blanks, while 39
    // end the line and 38 blanks start the next.
    if (line_.size() > width) end();
    line_.append(width - line_.size(), ' ');
    return *this;
}

void ReportLines::end()
{
    out_ << line_ << "\r\n";
    line_.clear();
}

void ReportLines::emptyLines(int count)
{
    for (int i = 0; i < count; ++i) end();
}

std::string spreadsheetCell(const std::string& text)
{
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    // A cell holding 5" pipe becomes "5"" pipe".
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace quorvex::report
