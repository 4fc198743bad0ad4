// Formatted output on the console: a number through a picture template.
#pragma once

#include <string_view>

#include "console/console.h"

namespace quorvex::report {

void printUsing(console::Console& console, std::string_view picture, float value, bool lineEnd = false);
// For values read back from text ("D" in the overflow form).
void printUsing(console::Console& console, std::string_view picture, double value, bool lineEnd = false);

}  // namespace quorvex::report
