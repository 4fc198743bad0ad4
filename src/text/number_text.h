// The texts of numbers: the program's own free form and the machine-readable form.
#pragma once

#include <cstddef>
#include <string>

namespace quorvex::text {

// The free form of a number shared by the screens, the project file and the error
// handler. A leading "-" or blank, at most 7 significant digits, fixed or scientific
// notation (" .5", "-2.5", " 1E+07", " 1.2E-07").
std::string numberText(float value);

// The shortest text that reads back to the same value (std::to_chars), for the JSON
// lines and the CSV files: "" for a value that is not finite (the caller writes null or
// leaves the cell empty), "-0.0" for a negative zero.
std::string shortestText(float value);
std::string shortestText(double value);
// shortestText appended to text without a string of its own (the JSON writer's many
// numbers); false, appending nothing, for a value that is not finite.
bool appendShortestText(std::string& text, float value);
bool appendShortestText(std::string& text, double value);
// shortestText written at `first`, which has room for shortestTextRoom characters; the
// end of what was written, or nullptr (nothing written) for a value that is not finite.
inline constexpr std::size_t shortestTextRoom = 32;
char* writeShortestText(char* first, float value);
char* writeShortestText(char* first, double value);
// The double that shortestText(value) reads as, whatever the locale (0.28 for 0.28f, not
// 0.2800000011920929): how a float goes to Python and into a chart. A value that is not
// finite comes back as it is.
double shortestDouble(float value);

}  // namespace quorvex::text
