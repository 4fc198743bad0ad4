// The correctly rounded power: a table of 201 powers of one base (a discount table),
// the same powers one call at a time, and the C library's powf for comparison.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "numeric/power.h"

namespace {

constexpr float base = 1.0873f;  // 1 + a rate of 8.73 %

void powerTableOf201(benchmark::State& state)
{
    std::array<float, 201> powers;
    float varied = base;
    for (auto _ : state) {
        benchmark::DoNotOptimize(varied);
        quorvex::numeric::fillPowers(varied, powers);
        benchmark::DoNotOptimize(powers);
    }
}
BENCHMARK(powerTableOf201);

template <typename Power>
void twoHundredPowers(benchmark::State& state, Power power)
{
    float varied = base;
    for (auto _ : state) {
        benchmark::DoNotOptimize(varied);
        for (int k = 1; k <= 200; ++k) benchmark::DoNotOptimize(power(varied, static_cast<float>(k)));
    }
}
BENCHMARK_CAPTURE(twoHundredPowers, power, quorvex::numeric::power);
BENCHMARK_CAPTURE(twoHundredPowers, powf, [](float b, float e) { return std::pow(b, e); });

}  // namespace
