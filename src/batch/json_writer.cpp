/*
 * Writes JSON into one growing string, without a tree in memory. The flag first_ carries the comma
 * state between calls: separate() runs before each value, and the brackets and key() set the flag
 * for what comes next. Nesting is not checked, so callers must pair begin with end and follow each
 * key with one value.
 */
#include "batch/json_writer.h"

#include <nlohmann/json.hpp>

#include "batch/number_text.h"

namespace quorvex::batch {
namespace {

// JSON has no notation for infinity or NaN; a number that shortestText gives no text for becomes
// null.
template <typename Number>
std::string numberOrNull(Number number)
{
    const std::string text = shortestText(number);
    return text.empty() ? "null" : text;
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
    // Closing clears the flag even after an empty container, so that what follows it gets its
    // comma: [[],1].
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
    text_ += numberOrNull(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number)
{
    separate();
    text_ += numberOrNull(number);
    return *this;
}

JsonWriter& JsonWriter::value(int number)
{
    separate();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(std::size_t number)
{
    separate();
    text_ += std::to_string(number);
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
    // Supplies the quotes and escapes; invalid UTF-8 is replaced rather than making dump throw.
    text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return *this;
}

JsonWriter& JsonWriter::null()
{
    separate();
    text_ += "null";
    return *this;
}

JsonWriter& JsonWriter::values(std::span<const float> numbers)
{
    beginArray();
    for (float number : numbers) value(number);
    return endArray();
}

}  // namespace quorvex::batch
