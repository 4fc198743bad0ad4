// The proof of the power against MPFR: every float base of [0.5, 2] at every whole
// exponent 1..200 (through the table and one power at a time), and 200 million random
// fractional exponents (QUORVEX_POWER_SAMPLES changes the number). Prints the counts.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/power_sweep.h"

namespace quorvex::test {
namespace {

void print(const char* what, const SweepCounts& counts)
{
    std::printf("%s: %llu cases, %llu differences, %llu slow paths, %llu undecided\n", what,
                static_cast<unsigned long long>(counts.cases), static_cast<unsigned long long>(counts.differences),
                static_cast<unsigned long long>(counts.slowPaths), static_cast<unsigned long long>(counts.undecided));
}

TEST(PowerProof, EveryBaseOfHalfToTwoAtEveryWholeExponentIsMpfrs)
{
    const std::uint32_t first = std::bit_cast<std::uint32_t>(0.5f);
    const std::uint32_t last = std::bit_cast<std::uint32_t>(2.0f);
    const SweepCounts counts = sweep(last - first + 1, [first](std::uint64_t i, SweepCounts& c) {
        checkWholeExponents(std::bit_cast<float>(static_cast<std::uint32_t>(first + i)), c);
    });
    print("whole exponents", counts);
    EXPECT_EQ(counts.differences, 0u) << counts.firstDifferences;
}

TEST(PowerProof, RandomFractionalExponentsAreMpfrs)
{
    const char* samples = std::getenv("QUORVEX_POWER_SAMPLES");
    const std::uint64_t count = samples ? std::strtoull(samples, nullptr, 10) : 200'000'000;
    const SweepCounts counts = sweep(count, checkFractionalExponent);
    print("fractional exponents", counts);
    EXPECT_EQ(counts.differences, 0u) << counts.firstDifferences;
    EXPECT_EQ(counts.undecided, 0u);
}

}  // namespace
}  // namespace quorvex::test
