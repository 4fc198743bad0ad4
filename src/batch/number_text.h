// Numbers as machine-readable text: the shortest text that reads back to the same value
// (std::to_chars), for the JSON lines and the CSV files.
#pragma once

#include <string>

namespace quorvex::batch {

// "" for a value that is not finite (the caller writes null or leaves the cell empty);
// "-0.0" for a negative zero.
std::string shortestText(float value);
std::string shortestText(double value);

}  // namespace quorvex::batch
