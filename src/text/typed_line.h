// Splitting a typed line into the items that a prompt expects: numbers and strings
// separated by commas, quoted strings that may hold commas, an empty number read as 0.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvex::text {

enum class InputKind { number, text };
using InputValue = std::variant<float, std::string>;

// The items of the line, or nothing when the line must be typed again
// ("Redo from start"): a malformed number, too few items, or characters left over.
std::optional<std::vector<InputValue>> parseInputLine(std::string_view line, std::span<const InputKind> kinds);

// A number in fixed or scientific notation ("E" or "D" before the exponent), as the
// number text form writes it or in ordinary notation; nothing when it is not one or
// lies beyond the range of a double.
std::optional<double> parseNumber(std::string_view text);

// The longest start of the text in the form parseNumber reads ("1E" starts with the
// number 1) and its value, for a reader that finds where the number ends as it reads
// it; nothing when the text does not start with a digit or a point and a digit after
// an optional sign, or the number lies beyond the range of a double.
struct NumberPrefix {
    double value;
    std::size_t length;
};
std::optional<NumberPrefix> parseNumberPrefix(std::string_view text);

}  // namespace quorvex::text
