#include "text/typed_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace quorvex::text {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

namespace {

// The exact powers of ten in double precision: 10^22 is the last.
constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number of the form parseNumberPrefix reads that its short path does not take, with
// its exponent mark (if any) at exponentMark.
std::optional<NumberPrefix> readByFromChars(std::string_view text, std::size_t exponentMark)
{
    // from_chars reads "." as the point whatever the locale says; it takes no "+" before
    // the number and no "D" before the exponent.
    const std::size_t sign = text.front() == '+' ? 1 : 0;
    const std::string_view number = text.substr(sign);
    const std::size_t mark = exponentMark - sign;
    double value = 0;
    std::errc error{};
    if (mark < number.size() && (number[mark] == 'D' || number[mark] == 'd')) {
        std::string normalised(number);
        normalised[mark] = 'e';
        error = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value).ec;
    } else {
        error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    }
    if (error != std::errc{}) return std::nullopt;
    return NumberPrefix{value, text.size()};
}

}  // namespace

std::optional<NumberPrefix> parseNumberPrefix(std::string_view text)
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
    while (at < last && isDigit(*at)) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at++ - '0');
    std::ptrdiff_t digits = at - wholeStart;
    std::ptrdiff_t fractionDigits = 0;
    if (at < last && *at == '.') {
        const char* const fractionStart = ++at;
        while (at < last && isDigit(*at)) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at++ - '0');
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
        for (; digit < last && isDigit(*digit); ++digit)
            if (exponent < 10000) exponent = exponent * 10 + (*digit - '0');
        if (negativeExponent) exponent = -exponent;
        if (digit > exponentStart) at = digit;
    }
    const std::size_t i = static_cast<std::size_t>(at - first);
    const std::ptrdiff_t power = exponent - fractionDigits;
    if (digits <= 19 && mantissa <= std::uint64_t{1} << 53 && power >= -22 && power <= 22) {
        const auto whole = static_cast<double>(mantissa);
        const double value = power >= 0 ? whole * powersOfTen[power] : whole / powersOfTen[-power];
        return NumberPrefix{negative ? -value : value, i};
    }
    return readByFromChars(text.substr(0, i), exponentMark);
}

std::optional<double> parseNumber(std::string_view text)
{
    const auto number = parseNumberPrefix(text);
    if (!number || number->length != text.size()) return std::nullopt;
    return number->value;
}

namespace {

void skipBlanks(std::string_view line, std::size_t& at)
{
    while (at < line.size() && isBlank(line[at])) ++at;
}

// A text between double quotes from the quote at `at`; an unclosed quote runs to the end.
std::string readQuotedText(std::string_view line, std::size_t& at)
{
    const std::size_t close = line.find('"', at + 1);
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    std::string text(line.substr(at + 1, end - at - 1));
    at = close == std::string_view::npos ? line.size() : close + 1;
    skipBlanks(line, at);
    return text;
}

// The field up to the next comma, trailing blanks dropped: a text as typed, or a number
// (empty is 0); nothing for a number that is malformed or beyond single precision.
std::optional<InputValue> readField(std::string_view line, std::size_t& at, InputKind kind)
{
    const std::size_t comma = line.find(',', at);
    const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
    const std::string_view field = trimTrailingBlanks(line.substr(at, end - at));
    at = end;
    if (kind == InputKind::text) return std::string(field);
    if (field.empty()) return 0.0f;
    const auto number = parseNumber(field);
    if (!number) return std::nullopt;
    const auto single = static_cast<float>(*number);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

}  // namespace

std::optional<std::vector<InputValue>> parseInputLine(std::string_view line, std::span<const InputKind> kinds)
{
    std::vector<InputValue> values;
    values.reserve(kinds.size());
    std::size_t at = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        skipBlanks(line, at);
        if (kinds[k] == InputKind::text && at < line.size() && line[at] == '"') {
            values.emplace_back(readQuotedText(line, at));
        } else {
            std::optional<InputValue> value = readField(line, at, kinds[k]);
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        // Each item but the last ends at its comma; the last ends the line.
        const bool last = k + 1 == kinds.size();
        if (last) {
            if (at != line.size()) return std::nullopt;
        } else {
            if (at >= line.size() || line[at] != ',') return std::nullopt;
            ++at;
        }
    }
    return values;
}

}  // namespace quorvex::text
