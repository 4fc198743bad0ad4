// A full calculation (Calc to the end of the final display pass) of a 200-period
// project in each analysis mode, and one pass on its own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "engine/calculation.h"
#include "engine/simulation_pass.h"
#include "support/engine_fixtures.h"

// Counts the allocations of the whole program, to show that a calculation makes none.
namespace {
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free is the matching release
// (GCC cannot see that once the two are inlined into their callers).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using quorvex::engine::CalculationOutcome;
using quorvex::model::Project;

class SilentProgress : public quorvex::engine::Progress {
public:
    void calculationStarted() override {}
    void equityFound(quorvex::engine::EquityLine, float) override {}
    void runStarted() override {}
    void solverStepped(quorvex::engine::StepMark) override {}
    void capitalizedValueFound(float) override {}
};

// Each iteration copies the entered project (the calculation changes it) and runs it.
void fullCalculation(benchmark::State& state, float rateOfReturn, float lifeCycle, float presentValue)
{
    const Project entered = quorvex::testing::utilityProject(rateOfReturn, lifeCycle, presentValue);
    const auto project = std::make_unique<Project>(entered);
    SilentProgress progress;
    int passes = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        *project = entered;
        const std::size_t before = allocations;
        const quorvex::engine::CalculationResult result = quorvex::engine::runCalculation(*project, progress);
        allocated = allocations - before;
        if (result.outcome != CalculationOutcome::finished) state.SkipWithError("the calculation did not finish");
        passes = result.passes;
        benchmark::DoNotOptimize(project->runRate);
    }
    state.counters["passes"] = passes;
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["ns_per_period_pass"] = benchmark::Counter(
        static_cast<double>(passes) * 200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(fullCalculation, rateOfReturn, 1, 0, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fullCalculation, lifeCycle, 0, 1, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fullCalculation, presentValue, 0, 0, 1)->Unit(benchmark::kMicrosecond);

// The copy each iteration above makes, to subtract from its time.
void copyProject(benchmark::State& state)
{
    const Project entered = quorvex::testing::utilityProject(1, 0, 0);
    const auto project = std::make_unique<Project>(entered);
    for (auto _ : state) {
        *project = entered;
        benchmark::DoNotOptimize(project->units);
    }
}
BENCHMARK(copyProject)->Unit(benchmark::kMicrosecond);

void onePass(benchmark::State& state)
{
    const auto project = std::make_unique<Project>(quorvex::testing::utilityProject(1, 0, 0));
    quorvex::engine::startPass(*project);
    for (auto _ : state) {
        quorvex::engine::runPass(*project);
        benchmark::DoNotOptimize(project->afterTaxNetCashFlow);
    }
    state.counters["ns_per_period"] =
        benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(onePass);

}  // namespace
