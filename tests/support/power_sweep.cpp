/*
 * Compares the powers of numeric with mpfrPower, spreading the cases of a sweep over threads. Each
 * worker of sweep fills a SweepCounts of its own and adds it to the shared total under a lock once
 * its cases are done, so the checks themselves need no lock. The two check functions choose the
 * operands and hand each result to SweepCounts::check, which asks for the reference and records a
 * mismatch.
 */
#include "support/power_sweep.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "numeric/power.h"
#include "support/mpfr_power.h"

namespace quorvex::test {

void SweepCounts::check(float base, float exponent, float result, const char* how)
{
    ++cases;
    const float reference = mpfrPower(base, exponent);
    if (sameFloat(result, reference)) return;
    // The limit of five holds for one SweepCounts, so a sweep on 8 threads may report up to 40
    // lines. %a writes the floats in hexadecimal, without rounding.
    if (++differences <= 5) {
        char line[160];
        std::snprintf(line, sizeof line, "%s(%a, %a) = %a, MPFR %a\n", how, static_cast<double>(base),
                      static_cast<double>(exponent), static_cast<double>(result), static_cast<double>(reference));
        firstDifferences += line;
    }
}

SweepCounts sweep(std::uint64_t count, const std::function<void(std::uint64_t, SweepCounts&)>& check)
{
    // hardware_concurrency may return 0 when the number is not known; without the floor of 1 no
    // case would run.
    const std::uint64_t threads = std::max(1u, std::thread::hardware_concurrency());
    SweepCounts total;
    std::mutex totalLock;
    std::vector<std::thread> workers;
    for (std::uint64_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            numeric::powerPathCounts() = {};
            SweepCounts counts;
            // Thread t takes every threads-th index: of 10 cases on 4 threads, thread 1 checks 1,
            // 5 and 9. Each index is checked once, and costly neighbours are shared out.
            for (std::uint64_t i = t; i < count; i += threads) check(i, counts);
            const numeric::PowerPathCounts paths = numeric::powerPathCounts();
            const std::lock_guard lock(totalLock);
            total.cases += counts.cases;
            total.differences += counts.differences;
            total.slowPaths += paths.slowPaths;
            total.undecided += paths.undecided;
            total.firstDifferences += counts.firstDifferences;
        });
    }
    for (std::thread& worker : workers) worker.join();
    return total;
}

void checkWholeExponents(float base, SweepCounts& counts)
{
    // One entry more than the highest exponent, so that the index is the exponent; entry 0 is not
    // compared.
    std::array<float, 201> table;
    numeric::fillPowers(base, table);
    for (int k = 1; k <= 200; ++k) {
        const auto exponent = static_cast<float>(k);
        counts.check(base, exponent, table[k], "fillPowers");
        const float single = numeric::power(base, exponent);
        // A single power equal to the table's entry was already judged with it, so only a
        // deviating one is counted as a further case.
        if (!sameFloat(single, table[k])) counts.check(base, exponent, single, "power");
    }
}

void checkFractionalExponent(std::uint64_t index, SweepCounts& counts)
{
    // The seed depends on the index alone, so a case draws the same operands whichever thread runs
    // it.
    std::mt19937_64 random(index * 0x9E3779B97F4A7C15u + 20);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float base = 0;
    float exponent = 0;
    if (index % 2 == 0) {
        // Positive floats are ordered like their bit patterns, so drawing a pattern makes each
        // float between the limits equally likely and gives [0.5, 1) as many cases as [1, 2).
        base = std::bit_cast<float>(std::uniform_int_distribution<std::uint32_t>(
            std::bit_cast<std::uint32_t>(0.5f), std::bit_cast<std::uint32_t>(2.0f))(random));
        exponent = -200 + 400 * unit(random);
    } else {
        base = std::bit_cast<float>(std::uniform_int_distribution<std::uint32_t>(
            1, std::bit_cast<std::uint32_t>(3.4e38f))(random));
        const double twos = std::abs(std::log2(static_cast<double>(base)));
        // Keeps exponent * log2(base) within about ±160, a little past both ends of the float
        // range, so that overflow and underflow occur too. Base 16 has 4 twos and gets exponents
        // within ±40. The floor of 1e-6 prevents a division by zero at base 1.
        exponent = static_cast<float>((2 * unit(random) - 1) * 160 / std::max(twos, 1e-6));
    }
    counts.check(base, exponent, numeric::power(base, exponent), "power");
}

}  // namespace quorvex::test
