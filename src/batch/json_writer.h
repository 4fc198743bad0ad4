// One JSON value written as it is built, for the JSON lines: objects, arrays, strings,
// and numbers in their shortest round-trip text. nlohmann/json's own number output is
// round trip but not always the shortest for a float (7.5960003e+09 where 7.596e+09
// reads back the same), so numbers go through std::to_chars; strings are escaped by
// nlohmann/json, and a byte that is not UTF-8 (a file name of another encoding, a damaged
// field quoted in a message) becomes U+FFFD, so that every line is valid JSON.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvex::batch {

class JsonWriter {
public:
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

    const std::string& text() const { return text_; }

private:
    // The comma before every element but the first of its array or object.
    void separate();
    void open(char bracket);
    void close(char bracket);
    std::string text_;
    bool first_ = true;
};

}  // namespace quorvex::batch
