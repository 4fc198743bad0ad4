// The engine benchmarks, written once for any engine: today's, and the earlier one that
// benchmarks/before/ builds beside it. An Engine gives its Project type and
//   static Project utilityProject(float rateOfReturn, float lifeCycle, float presentValue);
//   static CalculationEnd runCalculation(Project&);
//   static void startPass(Project&);
//   static void runPass(Project&);
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

namespace engine_benchmarks {

// Allocations of the whole program so far (the benchmark program counts them).
std::size_t allocations();

struct CalculationEnd {
    bool finished;
    int passes;
};

// Each iteration copies the entered 200-period project (the calculation changes it) and
// runs it.
template <typename Engine>
void fullCalculation(benchmark::State& state, float rateOfReturn, float lifeCycle, float presentValue)
{
    using Project = typename Engine::Project;
    const Project entered = Engine::utilityProject(rateOfReturn, lifeCycle, presentValue);
    const auto project = std::make_unique<Project>(entered);
    int passes = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        *project = entered;
        const std::size_t before = allocations();
        const CalculationEnd end = Engine::runCalculation(*project);
        allocated = allocations() - before;
        if (!end.finished) state.SkipWithError("the calculation did not finish");
        passes = end.passes;
        benchmark::DoNotOptimize(project->runRate);
    }
    state.counters["passes"] = passes;
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["ns_per_period_pass"] = benchmark::Counter(
        static_cast<double>(passes) * 200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Engine>
void onePass(benchmark::State& state)
{
    const auto project = std::make_unique<typename Engine::Project>(Engine::utilityProject(1, 0, 0));
    Engine::startPass(*project);
    for (auto _ : state) {
        Engine::runPass(*project);
        benchmark::DoNotOptimize(project->afterTaxNetCashFlow);
    }
    state.counters["ns_per_period"] =
        benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// fullCalculation/<mode>/<name> for each mode and onePass/<name>.
template <typename Engine>
void registerEngine(const char* name)
{
    const struct {
        const char* mode;
        float rateOfReturn, lifeCycle, presentValue;
    } modes[] = {{"rateOfReturn", 1, 0, 0}, {"lifeCycle", 0, 1, 0}, {"presentValue", 0, 0, 1}};
    for (const auto& mode : modes)
        benchmark::RegisterBenchmark((std::string("fullCalculation/") + mode.mode + "/" + name).c_str(),
                                     fullCalculation<Engine>, mode.rateOfReturn, mode.lifeCycle, mode.presentValue)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("onePass/") + name).c_str(), onePass<Engine>);
}

}  // namespace engine_benchmarks
