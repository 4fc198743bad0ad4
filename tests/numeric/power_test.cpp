// The power: its special values and fault flags, ties and the exact slow path, and a
// sample of the proof against MPFR (the whole proof runs under the label "proof").
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numeric/power.h"
#include "support/mpfr_power.h"
#include "support/power_sweep.h"

namespace quorvex::numeric {
namespace {

using test::sameFloat;

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct SpecialCase {
    float base;
    float exponent;
    float expected;
    int flags;  // the fault flags raised
};

TEST(Power, SpecialValuesAndTheirFaultFlags)
{
    const SpecialCase cases[] = {
        {1.0f, nan, 1.0f, 0},
        {1.0f, infinity, 1.0f, 0},
        {nan, 0.0f, 1.0f, 0},
        {0.0f, 0.0f, 1.0f, 0},
        {nan, 2.0f, nan, 0},
        {0.0f, 3.0f, 0.0f, 0},
        {-0.0f, 3.0f, -0.0f, 0},
        {0.0f, -1.0f, infinity, FE_DIVBYZERO},
        {-0.0f, -3.0f, -infinity, FE_DIVBYZERO},
        {0.0f, -0.5f, infinity, FE_DIVBYZERO},
        {-2.0f, 0.5f, nan, FE_INVALID},
        {-8.0f, 1.0f / 3.0f, nan, FE_INVALID},
        {-2.0f, 3.0f, -8.0f, 0},
        {-2.0f, 4.0f, 16.0f, 0},
        {-1.0f, infinity, 1.0f, 0},
        {10.0f, 39.0f, infinity, FE_OVERFLOW},
        {1.5f, 220.0f, infinity, FE_OVERFLOW},
        {2.0f, 128.0f, infinity, FE_OVERFLOW},
        {1e30f, 1.5f, infinity, FE_OVERFLOW},
        {2.0f, 127.0f, 0x1p127f, 0},
        {2.0f, -149.0f, 0x1p-149f, 0},
        {2.0f, -150.0f, 0.0f, 0},  // halfway between 0 and the smallest subnormal: to even
        {0.5f, infinity, 0.0f, 0},
        {0.5f, -infinity, infinity, 0},
        {infinity, -2.0f, 0.0f, 0},
        {-infinity, 3.0f, -infinity, 0},
        {4.0f, 0.5f, 2.0f, 0},
    };
    for (const SpecialCase& c : cases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const float result = power(c.base, c.exponent);
        EXPECT_TRUE(sameFloat(result, c.expected)) << c.base << " ^ " << c.exponent << " = " << result;
        EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), c.flags)
            << c.base << " ^ " << c.exponent;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// Powers that land exactly halfway between two floats go to the float with the even
// last bit: 11^7 = 121^3.5 = 19487171 lies between 19487170 and 19487172.
TEST(Power, ExactMidpointsRoundToEven)
{
    EXPECT_EQ(power(11.0f, 7.0f), 19487172.0f);
    EXPECT_EQ(power(121.0f, 3.5f), 19487172.0f);
    EXPECT_EQ(power(14641.0f, 1.75f), 19487172.0f);
    std::array<float, 8> table;
    fillPowers(11.0f, table);
    EXPECT_EQ(table[7], 19487172.0f);
}

// Bases whose powers the double approximation cannot round, found by the proof; the
// exact comparison decides them as MPFR does.
TEST(Power, CasesNearAMidpointTakeTheExactPath)
{
    constexpr float slowPathBases[] = {0x1.41cd6ap-1f, 0x1.ceb0bep-1f, 0x1.f864cep-1f, 0x1.238db6p+0f};
    powerPathCounts() = {};
    for (const float base : slowPathBases) {
        for (int k = 1; k <= 200; ++k) {
            const auto exponent = static_cast<float>(k);
            EXPECT_TRUE(sameFloat(power(base, exponent), test::mpfrPower(base, exponent))) << base << " ^ " << k;
        }
    }
    EXPECT_GT(powerPathCounts().slowPaths, 0u);
}

TEST(Power, SampledWholeExponentsAreMpfrs)
{
    // Every 4,001st base of [0.5, 2] and the 2,000 floats on each side of 1 (the rates).
    const std::uint32_t first = std::bit_cast<std::uint32_t>(0.5f);
    const std::uint32_t last = std::bit_cast<std::uint32_t>(2.0f);
    const test::SweepCounts sampled = test::sweep((last - first) / 4001 + 1, [first](std::uint64_t i, auto& c) {
        test::checkWholeExponents(std::bit_cast<float>(static_cast<std::uint32_t>(first + 4001 * i)), c);
    });
    EXPECT_EQ(sampled.differences, 0u) << sampled.firstDifferences;
    const std::uint32_t one = std::bit_cast<std::uint32_t>(1.0f);
    const test::SweepCounts nearOne = test::sweep(4000, [one](std::uint64_t i, auto& c) {
        test::checkWholeExponents(std::bit_cast<float>(static_cast<std::uint32_t>(one - 2000 + i)), c);
    });
    EXPECT_EQ(nearOne.differences, 0u) << nearOne.firstDifferences;
}

TEST(Power, SampledFractionalAndNegativeExponentsAreMpfrs)
{
    const test::SweepCounts fractional = test::sweep(200'000, test::checkFractionalExponent);
    EXPECT_EQ(fractional.differences, 0u) << fractional.firstDifferences;
    EXPECT_EQ(fractional.undecided, 0u);
    const test::SweepCounts negative = test::sweep(2'000, [](std::uint64_t i, test::SweepCounts& c) {
        const float base = 0.5f + 1.5f * static_cast<float>(i) / 2000;
        for (int k = 1; k <= 200; ++k) c.check(base, static_cast<float>(-k), power(base, static_cast<float>(-k)), "power");
    });
    EXPECT_EQ(negative.differences, 0u) << negative.firstDifferences;
}

}  // namespace
}  // namespace quorvex::numeric
