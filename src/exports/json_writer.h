// One JSON value written as it is built, for the JSON lines: objects, arrays, strings,
// and numbers in their shortest round-trip text. nlohmann/json's own number output is
// round trip but not always the shortest for a float (7.5960003e+09 where 7.596e+09
// reads back the same), so numbers go through std::to_chars; strings are escaped by
// nlohmann/json, and a byte that is not UTF-8 (a file name of another encoding, a damaged
// field quoted in a message) becomes U+FFFD, so that every line is valid JSON.
#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace quorvex::exports {

class JsonWriter {
public:
    // Room for a text of about `capacity` bytes, so that a long line grows without copies.
    explicit JsonWriter(std::size_t capacity = 0) : text_(capacity, '\0') {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The key of the next member of an object.
    JsonWriter& key(std::string_view name);

    // A number that is not finite is written as null.
    JsonWriter& value(float number);
    JsonWriter& value(double number);
    JsonWriter& value(int number);
    JsonWriter& value(std::size_t number);
    JsonWriter& value(bool truth);
    // A UTF-8 text; bytes that are not UTF-8 become U+FFFD.
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& null();
    template <typename Number>
    JsonWriter& value(const std::optional<Number>& number)
    {
        return number ? value(*number) : null();
    }
    JsonWriter& values(std::span<const float> numbers);
    // A value already in JSON: one made by another writer, or the `length` characters
    // from `start` of this one's text (a value written before, again).
    JsonWriter& verbatim(std::string_view value);
    JsonWriter& repeat(std::size_t start, std::size_t length);

    std::string_view text() const { return {text_.data(), used_}; }
    // The text, handed over without a copy.
    std::string take() &&
    {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    // The comma before every element but the first of its array or object.
    void separate();
    void open(char bracket);
    void close(char bracket);
    // Where `length` more characters go: the text grows in place, each number written
    // straight into it, with no string operation (and its copy) for each small part.
    char* room(std::size_t length)
    {
        if (text_.size() - used_ < length) grow(length);
        return text_.data() + used_;
    }
    void grow(std::size_t length);
    void append(std::string_view part);
    void append(char character);
    // The `length` characters from `start`, written again at the end.
    void appendCopy(std::size_t start, std::size_t length);
    template <typename Number>
    void appendNumber(Number number);
    std::string text_;  // the text in its first used_ characters, then the room left
    std::size_t used_ = 0;
    bool first_ = true;
};

// Whether two runs of numbers are the same to the bit (-0 is not 0, a NaN is itself): a
// text written for one is then the other's too.
template <typename Number>
bool sameBits(std::span<const Number> a, std::span<const Number> b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace quorvex::exports
