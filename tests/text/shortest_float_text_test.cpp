#include "text/shortest_float_text.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/shortest_float_check.h"

namespace quorvex::text {
namespace {

using quorvex::test::checkShortestFloat;
using quorvex::test::ShortestFloatCounts;

std::string written(float value)
{
    char text[shortestFloatCapacity];
    return std::string(text, writeShortestFloat(text, value));
}

// The forms the choice between fixed and scientific notation gives at its edges.
TEST(ShortestFloatText, ChoosesTheShorterNotationFixedOnATie)
{
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},
        {0.001f, "0.001"},
        {1e-4f, "1e-04"},
        {1.5e-4f, "0.00015"},
        {1e-5f, "1e-05"},
        {10000.0f, "10000"},
        {1e5f, "1e+05"},
        {1.2e6f, "1200000"},
        {2e6f, "2e+06"},
        {123456792.0f, "123456792"},  // a whole number: its exact digits
        {1.2345679e13f, "1.2345679e+13"},
        {99999997952.0f, "1e+11"},
        {-0.7322434f, "-0.7322434"},
        {0.011364535f, "0.011364535"},
        {1.0f, "1"},
        {16777216.0f, "16777216"},
        // 1.269e9 and 1.271e9 lie on an end of these floats' intervals: a tie, read back
        // as the even significand, the second's and not the first's.
        {1269000064.0f, "1269000064"},
        {1271000064.0f, "1.271e+09"},
        // 2.103e9 is the upper end of this odd significand's interval: left out.
        {2102999936.0f, "2102999936"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(written(value), text) << value;
}

// The bit patterns where a fault would show: powers of ten and of two with their
// neighbours (ties, carries into a new digit, the narrower interval below a power of
// two), the ends of the writer's range, the extremes, and random patterns.
std::vector<std::uint32_t> edgePatterns()
{
    std::vector<float> centres = {FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 0.1f, 1e-5f, 2e6f, 0x1p-13f, 0x1p46f, 0.0f};
    for (int k = -45; k <= 38; ++k) centres.push_back(std::pow(10.0f, static_cast<float>(k)));
    for (int k = -149; k <= 127; ++k) centres.push_back(std::ldexp(1.0f, k));
    // Values written with nine digits and with the most zeros after the point.
    for (float value : {0.33333334f, 0.000123456789f, 1.00000012f, 9.99999944e-5f, 7.03687e13f})
        centres.push_back(value);

    std::vector<std::uint32_t> patterns;
    for (float centre : centres) {
        const auto bits = std::bit_cast<std::uint32_t>(centre);
        for (std::uint32_t sign : {0u, 0x80000000u})
            for (int step = -3; step <= 3; ++step) patterns.push_back((bits + static_cast<std::uint32_t>(step)) ^ sign);
    }
    return patterns;
}

TEST(ShortestFloatText, EdgeBitPatternsAreTheLibrarys)
{
    ShortestFloatCounts counts;
    for (std::uint32_t bits : edgePatterns()) checkShortestFloat(bits, counts);
    EXPECT_EQ(counts.differences, 0u) << counts.firstDifferences;
    EXPECT_EQ(counts.undecided, 0u);
}

// Random patterns, most within the writer's own range (those outside are the library's
// by construction), every one decided there.
TEST(ShortestFloatText, RandomBitPatternsAreTheLibrarys)
{
    std::mt19937 random(20);
    std::uniform_int_distribution<std::uint32_t> anyBits;
    std::uniform_int_distribution<std::uint32_t> inRange(std::bit_cast<std::uint32_t>(0x1p-13f),
                                                         std::bit_cast<std::uint32_t>(0x1p46f) - 1);
    ShortestFloatCounts counts;
    for (int i = 0; i < 2'000'000; ++i) {
        const std::uint32_t bits = i % 8 == 0 ? anyBits(random) : inRange(random) | (random() & 0x80000000u);
        checkShortestFloat(bits, counts);
    }
    EXPECT_EQ(counts.differences, 0u) << counts.firstDifferences;
    EXPECT_EQ(counts.undecided, 0u);
}

}  // namespace
}  // namespace quorvex::text
