/*
 * Checks how parseInputLine splits a typed line into one value for each expected kind, or gives
 * nothing when any part does not fit. Two further tests cover long text and a locale with a
 * decimal comma. The last one compares parseNumber with std::from_chars on random numbers, then
 * tries forms by hand.
 */
#include "text/typed_line.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <random>
#include <string>

#include "support/comma_locale.h"
#include "text/number_text.h"

namespace quorvex::text {
namespace {

using Kinds = std::vector<InputKind>;
using Values = std::vector<InputValue>;
constexpr auto number = InputKind::number;
constexpr auto text = InputKind::text;

struct Case {
    const char* line;
    Kinds kinds;
    // An empty optional means the whole line was refused, which differs from a line accepted with
    // an empty text in it.
    std::optional<Values> expected;  // nothing: "Redo from start"
};

TEST(ParseInputLine, SplitsTypedLinesIntoTheExpectedItems)
{
    // An empty item reads as 0 or as empty text, but the number of items must match: "," holds two
    // empty numbers, while "" holds one and fails where two are expected. Quotes keep commas and
    // trailing blanks, and the closing quote may be missing, but nothing may follow it.
    const Case cases[] = {
        {"", {number}, Values{0.0f}},
        {"12", {number}, Values{12.0f}},
        {"  -3.5  ", {number}, Values{-3.5f}},
        {"1.5E+03", {number}, Values{1500.0f}},
        {"2d2", {number}, Values{200.0f}},
        {" .5", {number}, Values{0.5f}},
        {"12abc", {number}, std::nullopt},
        {"abc", {number}, std::nullopt},
        {"1 2", {number}, std::nullopt},
        {"1e", {number}, std::nullopt},
        {"1e99", {number}, std::nullopt},  // beyond single precision
        {"1e999", {number}, std::nullopt},
        {"+2", {number}, Values{2.0f}},
        {"", {number, number}, std::nullopt},
        {",", {number, number}, Values{0.0f, 0.0f}},
        {"3, 4", {number, number}, Values{3.0f, 4.0f}},
        {"3,4,5", {number, number}, std::nullopt},
        {"3", {number, number}, std::nullopt},
        {"SHOP NORTH  ", {text}, Values{std::string("SHOP NORTH")}},
        {"   leading", {text}, Values{std::string("leading")}},
        {"SHOP, NORTH", {text}, std::nullopt},
        {"\"SHOP, NORTH  \"", {text}, Values{std::string("SHOP, NORTH  ")}},
        {"\"open quote", {text}, Values{std::string("open quote")}},
        {"\"A\" B", {text}, std::nullopt},
        {"", {text}, Values{std::string()}},
        {"5,NAME", {number, text}, Values{5.0f, std::string("NAME")}},
    };
    for (const Case& c : cases) {
        const auto parsed = parseInputLine(c.line, c.kinds);
        EXPECT_EQ(parsed, c.expected) << "line \"" << c.line << "\"";
    }
}

TEST(ParseInputLine, TakesLinesOfAnyLength)
{
    const std::string longText(300, 'x');
    EXPECT_EQ(parseInputLine(longText, Kinds{text}), Values{longText});
}

// The terminal takes the user's locale from the environment; a locale whose decimal
// point is a comma must change neither what a typed number reads as nor how one is written.
TEST(ParseInputLine, NumbersReadAndWriteWithAPointWhateverTheLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text the pointer
    // refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!quorvex::testing::useCommaLocale()) GTEST_SKIP() << "this host can make no locale with a decimal comma";
    const auto values = parseInputLine("1.5, 2.5E+03", Kinds{number, number});
    const std::string written = numberText(1.5f);
    // Put back before the checks, so a failed one cannot leave the comma locale to later tests.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(values, (Values{1.5f, 2500.0f}));
    EXPECT_EQ(written, " 1.5");
}

// Short numbers are read by a path of their own; every number is the double from_chars
// reads, bit for bit: random digits (up to 22, past what the short path holds), points,
// signs and exponents.
TEST(ParseNumber, EveryNumberIsTheDoubleFromCharsReads)
{
    std::mt19937 random(20);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 200'000; ++i) {
        std::string digits;
        for (int d = pick(22) + 1; d > 0; --d) digits += static_cast<char>('0' + pick(10));
        std::string typed = pick(4) == 0 ? "-" : "";
        // One choice more than there are places for a point: for "123", 0 gives ".123", 3 gives
        // "123." and 4 leaves the point out.
        const int point = pick(static_cast<int>(digits.size()) + 2);
        typed +=
            point <= static_cast<int>(digits.size()) ? digits.substr(0, point) + "." + digits.substr(point) : digits;
        // Exponents run from -30 to 29, which with at most 22 digits stays well inside the range
        // of a double.
        if (pick(3) == 0) typed += "E" + std::to_string(pick(60) - 30);
        if (typed == "." || typed == "-.") continue;
        double expected = 0;
        std::from_chars(typed.data(), typed.data() + typed.size(), expected);
        const auto read = parseNumber(typed);
        // Must be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(read.has_value()) << typed;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected)) << typed;
    }
    // std::from_chars takes neither a leading plus nor a "D" exponent, so these forms need a fixed
    // answer.
    EXPECT_EQ(parseNumber("+12.5D3"), 12500);
    // Compared by bits because -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*parseNumber("-0")), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_FALSE(parseNumber("1E"));
    EXPECT_FALSE(parseNumber("."));
    EXPECT_FALSE(parseNumber("1.2.3"));
}

}  // namespace
}  // namespace quorvex::text
