#include "exports/json_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <charconv>

#include <nlohmann/json.hpp>

#include "text/number_text.h"

namespace quorvex::exports {
namespace {

template <typename Number>
void appendNumber(std::string& text, Number number)
{
    if (!text::appendShortestText(text, number)) text += "null";
}

template <typename Whole>
void appendWhole(std::string& text, Whole number)
{
    std::array<char, 24> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text.append(digits.data(), written.ptr);
}

// Printable ASCII without a quote or backslash: written as it is, without the escaping.
bool needsNoEscape(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

}  // namespace

void JsonWriter::separate()
{
    if (!first_) text_ += ',';
    first_ = false;
}

void JsonWriter::open(char bracket)
{
    separate();
    text_ += bracket;
    first_ = true;
}

void JsonWriter::close(char bracket)
{
    text_ += bracket;
    first_ = false;
}

JsonWriter& JsonWriter::beginObject()
{
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject()
{
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray()
{
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray()
{
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    value(name);
    text_ += ':';
    // The member's value follows the colon without a comma.
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(float number)
{
    separate();
    appendNumber(text_, number);
    return *this;
}

JsonWriter& JsonWriter::value(double number)
{
    separate();
    appendNumber(text_, number);
    return *this;
}

JsonWriter& JsonWriter::value(int number)
{
    separate();
    appendWhole(text_, number);
    return *this;
}

JsonWriter& JsonWriter::value(std::size_t number)
{
    separate();
    appendWhole(text_, number);
    return *this;
}

JsonWriter& JsonWriter::value(bool truth)
{
    separate();
    text_ += truth ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    if (needsNoEscape(text)) {
        text_ += '"';
        text_ += text;
        text_ += '"';
    } else {
        text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return *this;
}

JsonWriter& JsonWriter::null()
{
    separate();
    text_ += "null";
    return *this;
}

JsonWriter& JsonWriter::json(std::string_view value)
{
    separate();
    text_ += value;
    return *this;
}

JsonWriter& JsonWriter::repeat(std::size_t start, std::size_t length)
{
    separate();
    text_.append(text_, start, length);
    return *this;
}

JsonWriter& JsonWriter::values(std::span<const float> numbers)
{
    beginArray();
    // A series often holds zeros and runs of one value: a zero is written as to_chars
    // writes it, and a number the same to the bit as the one before takes its text.
    std::size_t previousStart = 0, previousLength = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        separate();
        const float number = numbers[i];
        const std::size_t start = text_.size();
        if (i > 0 && std::bit_cast<std::uint32_t>(number) == std::bit_cast<std::uint32_t>(numbers[i - 1]))
            text_.append(text_, previousStart, previousLength);
        else if (std::bit_cast<std::uint32_t>(number) == 0)
            text_ += '0';
        else
            appendNumber(text_, number);
        previousStart = start;
        previousLength = text_.size() - start;
    }
    return endArray();
}

}  // namespace quorvex::exports
