// The JSON writer's shortcuts (zeros, repeated numbers, texts that need no escaping) write
// the same bytes as its general forms: std::to_chars for numbers, nlohmann/json for texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "exports/json_writer.h"
#include "text/number_text.h"

namespace quorvex::exports {
namespace {

// Gives the expected text of one number. JSON has no literal for NaN or infinity, so a number that
// shortestText leaves empty is expected as null.
std::string numberText(float number)
{
    const std::string text = text::shortestText(number);
    return text.empty() ? "null" : text;
}

TEST(JsonWriter, ASeriesIsItsNumbersEachInItsShortestForm)
{
    // 0.0f and -0.0f compare equal although their signs differ, and NaN differs even from itself,
    // so these runs try the cases where spotting a repeat with == misleads.
    const std::vector<std::vector<float>> series = {
        {},
        {0.0f},
        {0.0f, 0.0f, -0.0f, -0.0f, 0.0f},
        {1.5f, 1.5f, 1.5f, 12000.0f, 12000.0f, 2e6f, 0.1f, 0.1f},
        {NAN, NAN, INFINITY, -INFINITY, -INFINITY, 0.0f},
        {FLT_MIN, FLT_MIN / 4, FLT_MAX, -FLT_MAX, 7.596e9f, 1e-45f, 1e-45f},
    };
    for (const std::vector<float>& numbers : series) {
        std::string expected = "[";
        // The comma goes before each number but the first, so an empty series is expected as [].
        for (std::size_t i = 0; i < numbers.size(); ++i) expected += (i ? "," : "") + numberText(numbers[i]);
        expected += "]";
        EXPECT_EQ(JsonWriter().values(numbers).text(), expected);
    }
}

TEST(JsonWriter, TextsAreEscapedAsNlohmannJsonEscapesThem)
{
    for (const std::string text : {"", "MUNICIPAL UTILITY", "say \"so\"", "a\\b", "tab\there", "line\n", "\x7f",
                                   "caf\xc3\xa9", "bad \xff byte", "~ /"}) {
        // -1 keeps the dump on one line, false leaves é as its UTF-8 bytes, and replace turns the
        // invalid byte \xff into U+FFFD where the default handler would throw.
        const std::string expected =
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        EXPECT_EQ(JsonWriter().value(std::string_view(text)).text(), expected) << text;
        EXPECT_EQ(JsonWriter().beginObject().key(text).value(1).endObject().text(), "{" + expected + ":1}") << text;
    }
}

}  // namespace
}  // namespace quorvex::exports
