/*
 * Appends JSON text to one buffer, whose written part ends at used_. Each value and opening
 * bracket first goes through separate, which writes a comma unless first_ says that none is due;
 * brackets and keys then set first_ for what follows. Nesting is not checked: the caller pairs
 * every begin with its end and every key with one value.
 */
#include "exports/json_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "text/number_text.h"

namespace quorvex::exports {
namespace {

// The digits of a whole number, at most.
constexpr std::size_t wholeRoom = 24;

// Printable ASCII without a quote or backslash: written as it is, without the escaping.
bool needsNoEscape(std::string_view text)
{
    // A byte of 0x80 or more fails one of the two bounds whether char is signed or not, so text
    // beyond ASCII takes the escaping way.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

}  // namespace

// Doubling keeps the copying small over many appends; the other bound serves an empty buffer or a
// long part: from size 0, one character gives 257.
void JsonWriter::grow(std::size_t length) { text_.resize(std::max(2 * text_.size(), used_ + length + 256)); }

void JsonWriter::append(std::string_view part)
{
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (part.empty()) return;
    std::memcpy(room(part.size()), part.data(), part.size());
    used_ += part.size();
}

void JsonWriter::append(char character)
{
    *room(1) = character;
    ++used_;
}

void JsonWriter::appendCopy(std::size_t start, std::size_t length)
{
    if (length == 0) return;
    // Room is made before the source address is taken, since growing can move the buffer. The
    // source lies wholly before used_, so the two ranges do not overlap.
    char* to = room(length);
    std::memcpy(to, text_.data() + start, length);
    used_ += length;
}

template <typename Number>
void JsonWriter::appendNumber(Number number)
{
    char* first = room(std::max(text::shortestTextRoom, wholeRoom));
    char* end;
    if constexpr (std::is_floating_point_v<Number>) {
        end = text::writeShortestText(first, number);
        // No end means no text: JSON has no form for NaN or infinity.
        if (!end) end = std::copy_n("null", 4, first);
    } else {
        end = std::to_chars(first, first + wholeRoom, number).ptr;
    }
    // Nothing since room() has moved the buffer, so the distance to end is the new length.
    used_ = static_cast<std::size_t>(end - text_.data());
}

void JsonWriter::separate()
{
    if (!first_) append(',');
    first_ = false;
}

void JsonWriter::open(char bracket)
{
    // The bracket is an element of the outer array or object, so its comma comes before first_ is
    // set for the inner one.
    separate();
    append(bracket);
    first_ = true;
}

void JsonWriter::close(char bracket)
{
    append(bracket);
    // The outer level now has at least this element, so one flag serves every depth without a
    // stack.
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
    // Written as a string value, the name gets its escaping and the comma after the member before
    // it.
    value(name);
    append(':');
    // The member's value follows the colon without a comma.
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(float number)
{
    separate();
    appendNumber(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number)
{
    separate();
    appendNumber(number);
    return *this;
}

JsonWriter& JsonWriter::value(int number)
{
    separate();
    appendNumber(number);
    return *this;
}

JsonWriter& JsonWriter::value(std::size_t number)
{
    separate();
    appendNumber(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool truth)
{
    separate();
    append(truth ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    if (needsNoEscape(text)) {
        append('"');
        append(text);
        append('"');
    } else {
        // No indentation, UTF-8 left as it is, and replace in place of the exception dump would
        // throw on a bad byte.
        append(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    return *this;
}

JsonWriter& JsonWriter::null()
{
    separate();
    append("null");
    return *this;
}

JsonWriter& JsonWriter::verbatim(std::string_view value)
{
    separate();
    append(value);
    return *this;
}

JsonWriter& JsonWriter::repeat(std::size_t start, std::size_t length)
{
    // The copied text must be a whole value without its comma, which is written here.
    separate();
    appendCopy(start, length);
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
        // Taken after the comma, so that a copy holds the number alone. For 0, 0, 2.5, 2.5 the
        // first 0 is appended, the second copied, 2.5 formatted and then copied. -0 has its sign
        // bit set and so goes to appendNumber.
        const std::size_t start = used_;
        if (i > 0 && std::bit_cast<std::uint32_t>(number) == std::bit_cast<std::uint32_t>(numbers[i - 1]))
            appendCopy(previousStart, previousLength);
        else if (std::bit_cast<std::uint32_t>(number) == 0)
            append('0');
        else
            appendNumber(number);
        previousStart = start;
        previousLength = used_ - start;
    }
    return endArray();
}

}  // namespace quorvex::exports
