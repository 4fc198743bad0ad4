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

}  // namespace

std::optional<double> parseNumber(std::string_view text)
{
    // The digits are gathered while the form is checked. A number of at most 15 digits
    // whose power of ten is at most 22 in size is the digits times or divided by that
    // power: both are exact doubles, so the one operation rounds correctly, to the value
    // from_chars gives. Any other number goes to from_chars.
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    std::uint64_t mantissa = 0;
    int significant = 0;  // digits in the mantissa from the first that is not 0
    int scale = 0;        // the power of ten of the mantissa's last digit
    const auto takeDigit = [&](char digit, bool afterPoint) {
        ++digits;
        if (significant == 0 && digit == '0') {
            if (afterPoint) --scale;
            return;
        }
        // Past 15 digits the number goes to from_chars: the mantissa stops growing.
        if (++significant <= 15) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
            if (afterPoint) --scale;
        }
    };
    while (i < text.size() && isDigit(text[i])) takeDigit(text[i++], false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) takeDigit(text[i++], true);
    }
    if (digits == 0) return std::nullopt;
    const std::size_t exponentMark = i;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && isDigit(text[j])) {
            if (exponent < 10000) exponent = exponent * 10 + (text[j] - '0');
            ++j;
        }
        if (j == exponentStart) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
        i = j;
    }
    if (i != text.size()) return std::nullopt;
    const int power = scale + exponent;
    if (significant <= 15 && power >= -22 && power <= 22) {
        const auto whole = static_cast<double>(mantissa);
        const double value = power >= 0 ? whole * powersOfTen[power] : whole / powersOfTen[-power];
        return negative ? -value : value;
    }
    // from_chars reads "." as the point whatever the locale says; it takes no "+" before
    // the number and no "D" before the exponent.
    const std::size_t start = text.front() == '+' ? 1 : 0;
    double value = 0;
    std::errc error{};
    if (exponentMark < text.size() && (text[exponentMark] == 'D' || text[exponentMark] == 'd')) {
        std::string normalised(text.substr(start));
        normalised[exponentMark - start] = 'e';
        error = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value).ec;
    } else {
        error = std::from_chars(text.data() + start, text.data() + text.size(), value).ec;
    }
    if (error != std::errc{}) return std::nullopt;
    return value;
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
