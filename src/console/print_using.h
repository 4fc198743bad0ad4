// Formatted output on the console: a number through a picture template.
#pragma once

#include <string_view>

#include "console/console.h"

namespace quorvex::console {

void printUsing(Console& console, std::string_view picture, float value, bool lineEnd = false);
// For values read back from text ("D" in the overflow form).
void printUsing(Console& console, std::string_view picture, double value, bool lineEnd = false);

// The number through the picture at row, column.
inline void printPictureAt(Console& console, int row, int column, std::string_view picture, float value)
{
    console.locate(row, column);
    printUsing(console, picture, value);
}

}  // namespace quorvex::console
