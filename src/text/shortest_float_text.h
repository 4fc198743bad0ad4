// The shortest text of a float, the same bytes as std::to_chars(first, last, value)
// writes: the fewest significant digits that read back to the value (the closest such
// decimal), in fixed or scientific notation, whichever is shorter, fixed on a tie.
// Several times faster than the library for the numbers a JSON line holds.
#pragma once

#include <cstddef>

namespace quorvex::text {

// The room the writer needs: a text has at most 15 characters ("-1.1754944e-38"), and
// the writer copies whole words past its end.
inline constexpr std::size_t shortestFloatCapacity = 24;

// Writes the text at out (shortestFloatCapacity characters of room) and returns its end.
char* writeShortestFloat(char* out, float value);

// The same written by the exact decimal method alone, for magnitudes from 2^-13 to just
// below 2^46; nullptr, writing nothing, for any other value (zero, tiny, huge, not
// finite), which writeShortestFloat hands to std::to_chars.
char* tryWriteShortestFloat(char* out, float value);

}  // namespace quorvex::text
