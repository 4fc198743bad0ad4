// The own powers against the library's powf, bit for bit. The quick test takes bases
// across every binade and the growth factors of common rates; with
// QUORVEX_EXHAUSTIVE_POWERS=1 the long one takes every positive normal float as the
// base, at every exponent 1..200 whose power the own computation makes (a result
// below 2^127 and above 2^-127), on all cores: the proof that the own powers are
// powf's wherever the program can meet them (other bases are powf's by construction).
#include "engine/whole_powers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace quorvex::engine {
namespace {

// The exponents, from 1 on, whose powers the own computation can make for the base:
// |p log2 base| stays below 126 there (127 leaves room for its rounding).
int commonExponents(float base)
{
    const double magnitude = std::abs(std::log2(static_cast<double>(base)));
    return magnitude * 200 < 127 ? 200 : static_cast<int>(127 / magnitude);
}

// On a processor with FMA and AVX2 the library's powf is the variant that the own
// computation follows, and the own computation must be in use.
bool ownPowersExpected()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
}

// The exponents at which the powers of the base differ from powf's.
std::uint64_t differences(float base, int periods)
{
    float powers[201];
    fillWholePowers(base, periods, powers);
    std::uint64_t found = 0;
    for (int p = 1; p <= periods; ++p)
        if (std::bit_cast<std::uint32_t>(powers[p]) !=
            std::bit_cast<std::uint32_t>(std::pow(base, static_cast<float>(p))))
            ++found;
    return found;
}

TEST(WholePowers, ArePowfsOnBasesOfEveryBinadeAndOnCommonRates)
{
    if (!ownPowersExpected()) GTEST_SKIP() << "powf is called for every power on this machine";
    ASSERT_TRUE(ownWholePowersInUse()) << "the own powers disagree with powf on their sample";
    std::uint32_t state = 987654321;
    for (int sample = 0; sample < 20000; ++sample) {
        state = state * 1664525u + 1013904223u;
        const float base = std::bit_cast<float>(0x00800000u + state % (0x7f800000u - 0x00800000u));
        EXPECT_EQ(differences(base, 200), 0u) << base;
    }
    for (int tenths = -999; tenths <= 2500; ++tenths) {
        const float base = 1 + static_cast<float>(tenths) / 1000;
        EXPECT_EQ(differences(base, 200), 0u) << base;
    }
    // Bases that powf treats apart: the results are powf's own.
    for (const float base : {0.0f, -0.0f, -1.5f, -0.5f, 1e-40f, INFINITY, -INFINITY, NAN, 1e30f})
        EXPECT_EQ(differences(base, 200), 0u) << base;
}

TEST(WholePowers, ArePowfsOnEveryPositiveNormalBase)
{
    if (std::getenv("QUORVEX_EXHAUSTIVE_POWERS") == nullptr) GTEST_SKIP() << "set QUORVEX_EXHAUSTIVE_POWERS=1";
    if (!ownPowersExpected()) GTEST_SKIP() << "powf is called for every power on this machine";
    ASSERT_TRUE(ownWholePowersInUse()) << "the own powers disagree with powf on their sample";
    constexpr std::uint32_t first = 0x00800000u, end = 0x7f800000u, chunk = 1u << 16;
    std::atomic<std::uint32_t> next{first};
    std::atomic<std::uint64_t> compared{0}, found{0};
    const auto work = [&] {
        for (std::uint32_t start; (start = next.fetch_add(chunk)) < end;) {
            std::uint64_t chunkCompared = 0, chunkFound = 0;
            for (std::uint32_t bits = start; bits < std::min(start + chunk, end); ++bits) {
                const float base = std::bit_cast<float>(bits);
                const int periods = commonExponents(base);
                chunkCompared += static_cast<std::uint64_t>(periods);
                chunkFound += differences(base, periods);
            }
            compared += chunkCompared;
            found += chunkFound;
        }
    };
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& thread : threads) thread = std::thread(work);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(found.load(), 0u) << "of " << compared.load() << " powers";
    std::printf("compared %llu powers of %u bases\n", static_cast<unsigned long long>(compared.load()), end - first);
}

}  // namespace
}  // namespace quorvex::engine
