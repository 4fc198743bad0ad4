// Splitting a typed line into the items that a prompt expects: numbers and strings
// separated by commas, quoted strings that may hold commas, an empty number read as 0.
#pragma once

#include <cstddef>
#include <cstdint>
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

namespace detail {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The exact powers of ten in double precision: 10^22 is the last.
inline constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number of the form parseNumberPrefix reads that its short path does not take, with
// its exponent mark (if any) at exponentMark.
std::optional<NumberPrefix> readByFromChars(std::string_view text, std::size_t exponentMark);

}  // namespace detail

// Inline, so that the project file reader reads a number without a call.
inline std::optional<NumberPrefix> parseNumberPrefix(std::string_view text)
{
    // The digits are gathered while the form is checked; up to 19 of them fit the
    // mantissa. A mantissa of at most 2^53 with a power of ten at most 22 in size gives
    // the number as the mantissa times or divided by that power: both are exact doubles,
    // so the one operation rounds correctly, to the value from_chars gives. Any other
    // number goes to from_chars.
    const char* const first = text.data();
    const char* const last = first + text.size();
    const char* at = first;
    const bool negative = at < last && *at == '-';
    if (at < last && (*at == '+' || *at == '-')) ++at;
    std::uint64_t mantissa = 0;
    const char* const wholeStart = at;
    while (at < last && detail::isDigit(*at)) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at++ - '0');
    std::ptrdiff_t digits = at - wholeStart;
    std::ptrdiff_t fractionDigits = 0;
    if (at < last && *at == '.') {
        const char* const fractionStart = ++at;
        while (at < last && detail::isDigit(*at)) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at++ - '0');
        fractionDigits = at - fractionStart;
        digits += fractionDigits;
    }
    if (digits == 0) return std::nullopt;
    // An exponent mark without digits after it is not part of the number.
    const std::size_t exponentMark = static_cast<std::size_t>(at - first);
    std::ptrdiff_t exponent = 0;
    if (at < last && (*at == 'E' || *at == 'e' || *at == 'D' || *at == 'd')) {
        const char* digit = at + 1;
        const bool negativeExponent = digit < last && *digit == '-';
        if (digit < last && (*digit == '+' || *digit == '-')) ++digit;
        const char* const exponentStart = digit;
        for (; digit < last && detail::isDigit(*digit); ++digit)
            if (exponent < 10000) exponent = exponent * 10 + (*digit - '0');
        if (negativeExponent) exponent = -exponent;
        if (digit > exponentStart) at = digit;
    }
    const std::size_t i = static_cast<std::size_t>(at - first);
    const std::ptrdiff_t power = exponent - fractionDigits;
    if (digits <= 19 && mantissa <= std::uint64_t{1} << 53 && power >= -22 && power <= 22) {
        const auto whole = static_cast<double>(mantissa);
        const double value = power >= 0 ? whole * detail::powersOfTen[power] : whole / detail::powersOfTen[-power];
        return NumberPrefix{negative ? -value : value, i};
    }
    return detail::readByFromChars(text.substr(0, i), exponentMark);
}

}  // namespace quorvex::text
