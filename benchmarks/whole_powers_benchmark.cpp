// The 200 powers of one present-value sum: the own computation against as many powf
// calls, on the growth factors of changing rates as a rate search meets them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/whole_powers.h"

namespace {

float rateOf(int step) { return 0.0001f * static_cast<float>(step % 997 + 1); }

void ownPowers(benchmark::State& state)
{
    float powers[201];
    int step = 0;
    for (auto _ : state) {
        quorvex::engine::fillWholePowers(1 + rateOf(++step), 200, powers);
        benchmark::DoNotOptimize(powers);
    }
    state.counters["ns_per_power"] =
        benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ownPowers);

void libraryPowers(benchmark::State& state)
{
    float powers[201];
    int step = 0;
    for (auto _ : state) {
        const float base = 1 + rateOf(++step);
        for (int p = 1; p <= 200; ++p) powers[p] = std::pow(base, static_cast<float>(p));
        benchmark::DoNotOptimize(powers);
    }
    state.counters["ns_per_power"] =
        benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(libraryPowers);

}  // namespace
