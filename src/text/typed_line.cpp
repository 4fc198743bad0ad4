#include "text/typed_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace quorvex::text {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<NumberPrefix> detail::readByFromChars(std::string_view text, std::size_t exponentMark)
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
