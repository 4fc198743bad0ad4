// The float writer against std::to_chars, one bit pattern at a time, for the sampled
// test and the proof over every pattern.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "text/shortest_float_text.h"

namespace quorvex::test {

struct ShortestFloatCounts {
    std::uint64_t cases = 0;
    std::uint64_t fallbacks = 0;    // left to std::to_chars (tryWriteShortestFloat gave nullptr)
    std::uint64_t undecided = 0;    // of those, values inside the writer's own range
    std::uint64_t differences = 0;  // writeShortestFloat's text other than std::to_chars's
    std::string firstDifferences;   // the first few, for the message

    void add(const ShortestFloatCounts& other)
    {
        cases += other.cases;
        fallbacks += other.fallbacks;
        undecided += other.undecided;
        differences += other.differences;
        if (firstDifferences.size() < 1000) firstDifferences += other.firstDifferences;
    }
};

// Whether |value| lies where the writer promises its own text: 2^-13 <= |x| < 2^46.
inline bool inWriterRange(float value)
{
    const int exponent = static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF) - 127;
    return exponent >= -13 && exponent <= 45;
}

inline void checkShortestFloat(std::uint32_t bits, ShortestFloatCounts& counts)
{
    const auto value = std::bit_cast<float>(bits);
    ++counts.cases;
    char tried[text::shortestFloatCapacity];
    if (text::tryWriteShortestFloat(tried, value) == nullptr) {
        ++counts.fallbacks;
        if (inWriterRange(value)) ++counts.undecided;
    }
    char written[text::shortestFloatCapacity];
    char expected[32];
    const std::string_view got(written, text::writeShortestFloat(written, value) - written);
    const std::string_view want(expected, std::to_chars(expected, expected + sizeof expected, value).ptr - expected);
    if (got == want) return;
    if (++counts.differences <= 5) {
        char line[96];
        std::snprintf(line, sizeof line, "%a: \"%.*s\", std::to_chars \"%.*s\"\n", static_cast<double>(value),
                      static_cast<int>(got.size()), got.data(), static_cast<int>(want.size()), want.data());
        counts.firstDifferences += line;
    }
}

}  // namespace quorvex::test
